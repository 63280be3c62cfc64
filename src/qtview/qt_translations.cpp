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

/// Qt's catalogue with the file types of the file dialog ("Folder", "Drive", "%1 File"): Qt 6
/// asks for them under a context of their own, the catalogue still has them under the file
/// dialog's.
class QtBaseTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        QString text = QTranslator::translate(context, source, disambiguation, n);
        if (text.isEmpty() && qstrcmp(context, "QAbstractFileIconProvider") == 0)
            text = QTranslator::translate("QFileDialog", source, disambiguation, n);
        return text;
    }
};

} // namespace

bool speakBrazilianPortuguese() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr)
        return false;
    if (application->property(kInstalled).toBool())
        return true;
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brazil);
    auto* translator = new QtBaseTranslator(application);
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
