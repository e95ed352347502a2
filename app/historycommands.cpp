#include "historycommands.h"

#include "appinfo.h"
#include "listmonth.h"
#include "playercells.h"
#include "ratinglistimporter.h"
#include "ratingliststore.h"

#include <QCoreApplication>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace zul {

namespace {

struct HistoryTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::HistoryCommands)
};

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

QString listPath()
{
    return ratinglist::RatingListStore::defaultPath(AppInfo::title());
}

int statusOf(ratinglist::RatingListStore &store)
{
    switch (store.health()) {
    case ratinglist::RatingListStore::Health::Ready:
        return 0;
    case ratinglist::RatingListStore::Health::NoList:
        print(stderr,
            HistoryTexts::tr("%1: nenhuma lista de ratings FIDE importada (use --import-rating-list ARQUIVO)\n")
                .arg(AppInfo::commandName()));
        return 1;
    case ratinglist::RatingListStore::Health::Unavailable:
        // Not damaged: importing again would not help, what keeps it must end first.
        print(stderr,
            HistoryTexts::tr("%1: o banco de dados da lista de ratings não pode ser lido agora (%2): %3\n")
                .arg(AppInfo::commandName(), store.problem(), store.path()));
        return DamagedListCode;
    case ratinglist::RatingListStore::Health::Damaged:
        break;
    }
    print(stderr,
        HistoryTexts::tr("%1: o banco de dados da lista de ratings está danificado ou ilegível (%2): %3; "
                         "importe a lista de novo (--import-rating-list ARQUIVO): o arquivo danificado será "
                         "guardado ao lado\n")
            .arg(AppInfo::commandName(), store.problem(), store.path()));
    return DamagedListCode;
}

QString cell(const ratinglist::KindRating &kind)
{
    return kind.rating ? QString::number(*kind.rating) : QString();
}

QString games(const ratinglist::KindRating &kind)
{
    return kind.rating ? QString::number(kind.games) : QString();
}

// A table of hundreds of thousands of lines written as it is laid out, in blocks, without a
// string of its own for each cell. The texts are the database's UTF-8, written as they are when
// they are valid, as a QString would have them otherwise.
class BlockWriter {
public:
    explicit BlockWriter(std::FILE *stream)
        : m_stream(stream)
    {
        m_block.reserve(BlockSize + 4096);
    }
    BlockWriter(const BlockWriter &) = delete;
    BlockWriter &operator=(const BlockWriter &) = delete;
    ~BlockWriter() { flush(); }

    void text(std::string_view utf8)
    {
        const QByteArrayView bytes(utf8.data(), qsizetype(utf8.size()));
        // Most names are ASCII, told at once.
        const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; });
        if (ascii || bytes.isValidUtf8()) {
            m_block.append(utf8);
        } else {
            const QByteArray shown = QString::fromUtf8(bytes).toLocal8Bit();
            m_block.append(shown.constData(), std::size_t(shown.size()));
        }
        if (m_block.size() >= BlockSize)
            flush();
    }
    void text(const QByteArray &utf8) { text(std::string_view(utf8.constData(), std::size_t(utf8.size()))); }
    void number(qint64 value)
    {
        char digits[24];
        const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), value);
        m_block.append(digits, written.ptr);
    }
    void tab() { m_block.push_back('\t'); }
    void endLine() { m_block.push_back('\n'); }
    void flush()
    {
        if (!m_block.empty())
            std::fwrite(m_block.data(), 1, m_block.size(), m_stream);
        m_block.clear();
        std::fflush(m_stream);
    }

private:
    static constexpr std::size_t BlockSize = 64 * 1024;
    std::FILE *m_stream;
    std::string m_block;
};

} // namespace

bool listFailed(ratinglist::RatingListStore &store)
{
    const ratinglist::RatingListStore::Health health = store.health();
    return health == ratinglist::RatingListStore::Health::Damaged
        || health == ratinglist::RatingListStore::Health::Unavailable;
}

int listProblemStatus(ratinglist::RatingListStore &store)
{
    return statusOf(store);
}

int listProblemStatus()
{
    ratinglist::RatingListStore store(listPath());
    return statusOf(store);
}

int playerHistoryCommand(const QString &id)
{
    ratinglist::RatingListStore store(listPath());
    if (const int status = statusOf(store))
        return status;
    bool numeric = false;
    const qint64 number = id.trimmed().toLongLong(&numeric);
    const std::vector<ratinglist::MonthFigures> months
        = numeric ? store.history(number) : std::vector<ratinglist::MonthFigures>();
    if (listFailed(store))
        return statusOf(store);
    if (months.empty()) {
        print(stderr, HistoryTexts::tr("%1: ID FIDE não encontrado na lista: %2\n").arg(AppInfo::commandName(), id));
        return 1;
    }
    QString text = QStringLiteral("Mês\tStandard\tPartidas\tRápido\tPartidas\tBlitz\tPartidas\n");
    for (const ratinglist::MonthFigures &month : months) {
        text += QStringList { month.month, cell(month.standard), games(month.standard), cell(month.rapid),
            games(month.rapid), cell(month.blitz), games(month.blitz) }
                    .join(u'\t')
            + u'\n';
    }
    print(stdout, text);
    return 0;
}

int topCommand(const QString &federation, const QString &kind, const QString &limit)
{
    const QStringList kinds { QStringLiteral("standard"), QStringLiteral("rapid"), QStringLiteral("blitz") };
    const int kindIndex = kind.isEmpty() ? 0 : int(kinds.indexOf(kind.toLower()));
    bool numeric = true;
    const int count = limit.isEmpty() ? 100 : limit.toInt(&numeric);
    if (kindIndex < 0 || !numeric || count <= 0) {
        print(stderr,
            QStringLiteral("%1: %2\n")
                .arg(AppInfo::commandName(),
                    kindIndex < 0 ? HistoryTexts::tr("--kind aceita standard, rapid ou blitz, não %1").arg(kind)
                                  : HistoryTexts::tr("--limit espera um número positivo, não %1").arg(limit)));
        return 2;
    }
    ratinglist::RatingListStore store(listPath());
    if (const int status = statusOf(store))
        return status;
    ratinglist::ListQuery query;
    query.federation = federation.compare(QStringLiteral("all"), Qt::CaseInsensitive) == 0 ? QString() : federation;
    query.kind = kindIndex;
    query.ratedOnly = true;
    query.activeOnly = true;
    query.limit = count;
    const ratinglist::MonthList rows = store.top(query);
    if (listFailed(store))
        return statusOf(store);
    if (rows.empty()) {
        print(stderr,
            HistoryTexts::tr("%1: nenhum jogador ativo com rating de %2 da federação %3\n")
                .arg(AppInfo::commandName(), kinds.at(kindIndex), federation));
        return 1;
    }
    BlockWriter out(stdout);
    out.text(QStringLiteral("Posição\tID FIDE\tNome\tFederação\tTítulo\tRating\tPartidas\tNascimento\n").toUtf8());
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const ratinglist::MonthList::Entry entry = rows.entry(at);
        const ratinglist::KindRating rating = ratinglist::MonthList::kindOf(entry.now, kindIndex);
        const std::optional<int> born = ratinglist::MonthList::detailsOf(entry.now.details).birthYear;
        out.number(qint64(at) + 1);
        out.tab();
        out.number(entry.id);
        out.tab();
        out.text(rows.name(at));
        out.tab();
        out.text(rows.federation(at));
        out.tab();
        out.text(rows.shownTitle(at));
        out.tab();
        if (rating.rating) {
            out.number(*rating.rating);
            out.tab();
            out.number(rating.games);
        } else {
            out.tab();
        }
        out.tab();
        if (born)
            out.number(*born);
        out.endLine();
    }
    out.flush();
    return 0;
}

int removeMonthCommand(const QString &month)
{
    const ratinglist::ImportResult result = ratinglist::RatingListImporter(listPath()).removeMonth(month);
    if (result.status != ratinglist::ImportResult::Status::Imported) {
        print(stderr, QStringLiteral("%1: %2: %3\n").arg(AppInfo::commandName(), month, result.message));
        return 1;
    }
    print(stderr, HistoryTexts::tr("mês %1 removido da lista\n").arg(ratinglist::monthText(month)));
    return 0;
}

} // namespace zul
