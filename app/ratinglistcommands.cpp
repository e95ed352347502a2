#include "ratinglistcommands.h"

#include "appinfo.h"
#include "historycommands.h"
#include "listmonth.h"
#include "numberlocale.h"
#include "playercells.h"
#include "ratinglistimporter.h"
#include "ratingliststore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace zul {

namespace {

struct RatingListTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::RatingListCommands)
};

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

QString monthOrUnknown(const QString &month)
{
    const QString text = ratinglist::monthText(month);
    return text.isEmpty() ? RatingListTexts::tr("mês desconhecido") : text;
}

} // namespace

int importRatingListCommand(const QString &file, const QString &month)
{
    using namespace ratinglist;
    QElapsedTimer clock;
    clock.start();
    qint64 lastShown = -1000;
    const auto progress = [&](const ImportProgress &now) {
        if (clock.elapsed() - lastShown < 1000)
            return;
        lastShown = clock.elapsed();
        QString line
            = RatingListTexts::tr("importando: %1%, %2 linhas lidas").arg(int(now.fraction * 100)).arg(now.lines);
        if (now.fraction > 0.02) {
            const qint64 left = qint64(double(clock.elapsed()) * (1 - now.fraction) / now.fraction / 1000.0 + 0.5);
            line += RatingListTexts::tr(", faltam cerca de %1 s").arg(left);
        }
        print(stderr, line + u'\n');
    };
    const QString database = RatingListStore::defaultPath(AppInfo::title());
    RatingListImporter importer(database);
    importer.setMonth(month);
    const ImportResult result = importer.import(file, progress);
    for (const BadLine &bad : result.badLines)
        print(stderr, RatingListTexts::tr("linha %1 ignorada: %2\n").arg(bad.line).arg(bad.why));
    if (result.badLineCount > result.badLines.size())
        print(stderr,
            RatingListTexts::tr("... e mais %1 linhas ignoradas\n").arg(result.badLineCount - result.badLines.size()));
    if (result.status != ImportResult::Status::Imported) {
        // The list in place stays; that is said only where there was one.
        const QString kept = RatingListStore(database).hasList()
            ? RatingListTexts::tr("; a lista anterior continua valendo")
            : QString();
        print(stderr, QStringLiteral("%1: %2: %3%4\n").arg(AppInfo::commandName(), file, result.message, kept));
        return 1;
    }
    if (!result.notice.isEmpty())
        print(stderr, QStringLiteral("%1: %2\n").arg(AppInfo::commandName(), result.notice));
    if (result.monthGuessed)
        print(stderr,
            RatingListTexts::tr("%1: a lista não diz o seu mês: %2 foi tirado da data do arquivo; se não for esse, "
                                "importe-a de novo com --month AAAA-MM\n")
                .arg(AppInfo::commandName(), monthOrUnknown(result.info.month)));
    print(stderr,
        RatingListTexts::tr("lista importada em %1 s: %2 jogadores, %3 com rating, %4; %5 linhas ignoradas\n")
            .arg(numberLocale().toString(double(clock.elapsed()) / 1000.0, 'f', 1))
            .arg(result.info.players)
            .arg(result.info.ratedPlayers)
            .arg(monthOrUnknown(result.info.month))
            .arg(result.badLineCount));
    return 0;
}

int findPlayerCommand(const QString &text)
{
    if (const int status = listProblemStatus())
        return status;
    ratinglist::RatingListStore store(ratinglist::RatingListStore::defaultPath(AppInfo::title()));
    const std::vector<ratinglist::ListedPlayer> players = store.find(text);
    if (listFailed(store))
        return listProblemStatus(store);
    const std::optional<ratinglist::ListInfo> newest = store.info();
    for (const ratinglist::ListedPlayer &player : players) {
        QStringList cells = ratinglist::playerCells(player);
        // A player gone from the newest list says which list he was last in, in a column of its own.
        if (const QString note = ratinglist::olderListNote(player, newest ? newest->month : QString()); !note.isEmpty())
            cells << note;
        print(stdout, cells.join(u'\t') + u'\n');
    }
    return players.empty() ? 1 : 0;
}

} // namespace zul
