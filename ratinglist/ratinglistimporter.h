#pragma once

// Importing a list: the file is read into a new database beside the current one, which is
// replaced by a rename only once the new one is whole and on disk. Until then — and for ever,
// when the import fails, is cancelled or the process is killed — the old list keeps answering.

#include "listedplayer.h"

#include <QList>
#include <QString>
#include <atomic>
#include <functional>

namespace zul::ratinglist {

struct ImportProgress {
    enum class Phase { Reading, Indexing } phase = Phase::Reading;
    qint64 lines = 0;
    qint64 bytesRead = 0;
    qint64 totalBytes = 0;
    // 0 to 1 over the whole import, indexing included.
    double fraction = 0;
};

struct BadLine {
    qint64 line = 0;
    QString why;
};

struct ImportResult {
    enum class Status { Imported, Refused, Failed, Cancelled } status = Status::Failed;
    QString message; // why not, for the user
    ListInfo info;
    qint64 badLineCount = 0;
    QList<BadLine> badLines; // the first ones, in file order
    double readingSeconds = 0; // reading the file into the table
    double indexingSeconds = 0; // building the name indexes
};

class RatingListImporter {
public:
    // The database the list goes into; its folder is created when missing.
    explicit RatingListImporter(QString databasePath);

    using ProgressHandler = std::function<void(const ImportProgress &)>;

    // Imports the file; the handler is called from this thread a few times a second. Setting
    // cancel stops the import within a fraction of a second.
    ImportResult import(
        const QString &listFile, const ProgressHandler &progress = {}, const std::atomic_bool *cancel = nullptr);

    static constexpr int KeptBadLines = 100;

private:
    QString m_databasePath;
};

// The stem of a new database being built beside path, by this process.
QString partialDatabasePath(const QString &path);

} // namespace zul::ratinglist
