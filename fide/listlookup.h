#pragma once

// What the current-rules window takes from an imported rating list: the field "ID FIDE:" that
// finds the player and hands over their rating and K, and the opponent's rating cell that also
// takes a FIDE ID or a name, completed from the list. Without a list all of it stays hidden and
// the window works as it does without one.

#include <QObject>
#include <optional>

class QLabel;
class QWidget;
class QHBoxLayout;

namespace zul {

class TextBox;

namespace ratinglist {
class RatingListStore;
struct ListedPlayer;
} // namespace ratinglist

namespace fide {

class GamesTable;

class ListLookup : public QObject {
    Q_OBJECT

public:
    ListLookup(ratinglist::RatingListStore &store, QObject *parent);

    // The row "ID FIDE:" for the window's form: its label and its field with the note beside.
    QLabel *idLabel() const { return lblFideId; }
    QHBoxLayout *idRow() const { return m_idRow; }

    // Lets the table's rating column take IDs and names.
    void attachTo(GamesTable *table);

    // Empties the field and shows the row only when a list has been imported.
    void Form_Load();

    // The opponent's rating for what was typed into a rating cell: the text itself when it is a
    // rating, the listed player's standard rating for a FIDE ID, a completion taken from the
    // list, or a name that only one player of the list has; otherwise the text as typed. note
    // gets who the rating is of.
    QString cellText(const QString &typed, QString *note = nullptr) const;

Q_SIGNALS:
    // The player of the ID typed: standard rating (none when unrated) and the list's K.
    void playerFound(std::optional<int> rating, std::optional<int> k);

private:
    void txtFideId_Change();

    ratinglist::RatingListStore &m_store;
    QLabel *lblFideId = nullptr;
    TextBox *txtFideId = nullptr;
    QLabel *lblFromList = nullptr;
    QHBoxLayout *m_idRow = nullptr;
};

// The text of a completion offered for a player: name, federation, rating and ID, the ID last,
// where cellText() finds it again.
QString completionText(const ratinglist::ListedPlayer &player);

} // namespace fide
} // namespace zul
