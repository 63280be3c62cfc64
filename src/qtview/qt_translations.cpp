#include "qtview/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QVariant>

namespace qtview {
namespace {

// On the application, so the host and the plug-in, each with its own copy of this code,
// install one translator between them.
constexpr const char* kInstalled = "calculos.qtTranslations";

} // namespace

bool speakBrazilianPortuguese() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr)
        return false;
    if (application->property(kInstalled).toBool())
        return true;
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brazil);
    auto* translator = new QTranslator(application);
    if (!translator->load(brazil, "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    application->setProperty(kInstalled, true);
    return true;
}

} // namespace qtview
