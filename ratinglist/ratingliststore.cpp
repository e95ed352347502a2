#include "ratingliststore.h"

#include "namekey.h"
#include "packedfields.h"
#include "sqlitedatabase.h"

#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <sqlite3.h>
#include <sys/stat.h>

namespace zul::ratinglist {

namespace {

#define PLAYER_COLUMNS "id, name, fed, titles, details, standard, rapid, blitz"

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity &) const = default;
};

std::optional<FileIdentity> identityOf(const QString &path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity { info.st_dev, info.st_ino };
}

std::optional<std::int64_t> optionalInteger(const SqliteStatement &row, int column)
{
    if (const std::optional<int> small = row.optionalInt(column); !small)
        return std::nullopt;
    return row.integer(column);
}

ListedPlayer playerAt(const SqliteStatement &row, const QString &month)
{
    ListedPlayer player;
    player.id = row.integer(0);
    player.name = row.text(1);
    player.federation = row.text(2);
    packed::unpackTitles(row.text(3), player);
    packed::unpackDetails(row.integer(4), player);
    player.standard = packed::unpackKind(optionalInteger(row, 5));
    player.rapid = packed::unpackKind(optionalInteger(row, 6));
    player.blitz = packed::unpackKind(optionalInteger(row, 7));
    player.listMonth = month;
    return player;
}

} // namespace

class RatingListStore::Connection {
public:
    bool open(const QString &path)
    {
        identity = identityOf(path);
        if (!identity || !db.open(path, false))
            return false;
        byId = db.prepare("SELECT " PLAYER_COLUMNS " FROM player WHERE id = ?1");
        byKey = db.prepare("SELECT id FROM name_key WHERE key >= ?1 AND key < ?2 ORDER BY key");
        if (!byId.isValid() || !byKey.isValid())
            return false;
        SqliteStatement meta = db.prepare("SELECT key, value FROM meta");
        while (meta.step() == SQLITE_ROW) {
            const QString key = meta.text(0);
            const QString value = meta.text(1);
            if (key == u"month")
                info.month = value;
            else if (key == u"imported")
                info.imported = QDateTime::fromString(value, Qt::ISODate);
            else if (key == u"players")
                info.players = value.toLongLong();
            else if (key == u"rated")
                info.ratedPlayers = value.toLongLong();
            else if (key == u"source")
                info.sourceName = value;
        }
        return true;
    }

    std::optional<FileIdentity> identity;
    SqliteDatabase db;
    SqliteStatement byId;
    SqliteStatement byKey;
    ListInfo info;
};

RatingListStore::RatingListStore(QString databasePath)
    : m_path(std::move(databasePath))
{
}

RatingListStore::~RatingListStore() = default;

QString RatingListStore::defaultPath(const QString &programFolder)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' + programFolder
        + QStringLiteral("/ratinglist.sqlite");
}

bool RatingListStore::hasList() const
{
    return identityOf(m_path).has_value();
}

RatingListStore::Connection *RatingListStore::connection()
{
    const std::optional<FileIdentity> now = identityOf(m_path);
    if (m_connection && now && m_connection->identity == now)
        return m_connection.get();
    m_connection.reset();
    if (!now)
        return nullptr;
    auto opened = std::make_unique<Connection>();
    if (!opened->open(m_path))
        return nullptr;
    m_connection = std::move(opened);
    return m_connection.get();
}

std::optional<ListInfo> RatingListStore::info()
{
    Connection *list = connection();
    if (!list)
        return std::nullopt;
    return list->info;
}

std::optional<ListedPlayer> RatingListStore::findById(qint64 id)
{
    Connection *list = connection();
    if (!list)
        return std::nullopt;
    list->byId.bind(1, id);
    std::optional<ListedPlayer> found;
    if (list->byId.step() == SQLITE_ROW)
        found = playerAt(list->byId, list->info.month);
    list->byId.reset();
    return found;
}

std::vector<ListedPlayer> RatingListStore::find(const QString &typed, int limit)
{
    std::vector<ListedPlayer> found;
    const QString text = typed.trimmed();
    if (text.isEmpty() || limit <= 0)
        return found;
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        bool ok = false;
        const qint64 id = text.toLongLong(&ok);
        if (ok) {
            if (std::optional<ListedPlayer> player = findById(id))
                found.push_back(std::move(*player));
        }
        return found;
    }
    const std::string key = queryKey(text);
    if (key.empty())
        return found;
    Connection *list = connection();
    if (!list)
        return found;
    // Every key that starts with what was typed lies between it and it followed by a byte that
    // no UTF-8 text holds. Both forms of a name are keys: a player may come twice.
    const std::string upper = key + '\xff';
    std::vector<qint64> ids;
    list->byKey.bindText(1, key);
    list->byKey.bindText(2, upper);
    while (int(ids.size()) < limit && list->byKey.step() == SQLITE_ROW) {
        const qint64 id = list->byKey.integer(0);
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    list->byKey.reset();
    for (const qint64 id : ids) {
        if (std::optional<ListedPlayer> player = findById(id))
            found.push_back(std::move(*player));
    }
    return found;
}

} // namespace zul::ratinglist
