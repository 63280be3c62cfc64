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

/// A colour as the Windows platform writes it (0x00BBGGRR) as a QColor; the top byte is ignored.
inline QColor fromBgr(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

} // namespace qtview
