#pragma once

#include <QColor>
#include <QString>
#include <string>

namespace qtview {

/// The model's UTF-8 text as a QString.
inline QString toQt(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

/// A QString as the model's UTF-8 text.
inline std::string fromQt(const QString& text) {
    return text.toUtf8().toStdString();
}

/// A caption as a label shows it: "&" marks the next letter as its accelerator and is not
/// shown, "&&" shows one "&".
inline QString withoutAccelerator(const std::string& caption) {
    QString shown;
    const QString text = toQt(caption);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        shown.push_back(text[i]);
    }
    return shown;
}

/// A colour as the Windows platform writes it (0x00BBGGRR) as a QColor; the top byte is ignored.
inline QColor fromBgr(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

} // namespace qtview
