#pragma once

// A list file as the user downloaded it — the .zip, or the .txt or .xml unpacked — opened as
// one stream of the list's text, with what tells its progress and its month.

#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>

namespace zul::ratinglist {

struct ListSource {
    enum class Format { Txt, Xml } format = Format::Txt;
    std::unique_ptr<QIODevice> device;
    QString name; // the list's own file name (the member's, for a zip)
    qint64 totalBytes = 0; // of the list's text, unpacked
    std::function<qint64()> bytesRead;
    QDateTime written; // when the list's file was written, the month's last resort
    QString error; // why it could not be opened; then device is null

    bool isOpen() const { return device != nullptr; }
};

ListSource openListSource(const QString &path);

} // namespace zul::ratinglist
