#pragma once

// Writing entries into the text of an INI file as QSettings reads it, leaving every other byte of
// the file as it was: sections, keys and comments the program does not know survive a save.

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace zul {

// Key and text of one entry.
using SettingsEntries = QList<std::pair<QString, QString>>;

// The INI text with each entry set under section: every line of an entry already there is
// replaced where it stands, an entry not there is added at the end of the section's last block,
// and a section not there is added at the end.
QByteArray withIniEntries(const QByteArray &ini, const QString &section, const SettingsEntries &entries);

// The INI text with each line that QSettings cannot read (a section left open, a line with no
// "=") turned into a comment: the file reads again, and what it held is still there to see.
QByteArray withUnreadableLinesAsComments(const QByteArray &ini);

// A key or section name as QSettings writes it in an INI file, and a text value likewise.
QByteArray iniKey(const QString &key);
QByteArray iniValue(const QString &text);

} // namespace zul
