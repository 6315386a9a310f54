#pragma once
// The desktop's list of recently used documents: freedesktop.org's shared bookmark file
// (recently-used.xbel in the user's data folder), which the file managers and file dialogs of
// the common desktops show.
#include <QDateTime>
#include <QString>

namespace velmo::services {

// recently-used.xbel in the user's data folder ($XDG_DATA_HOME, else ~/.local/share).
QString recently_used_file();

// Puts `document` (an absolute path) on top of the list in `xbel_file` as used by this program
// at `now`: an entry for the same document is replaced (keeping when it was first added and
// counting this use), every other entry and everything else in the file stays as it was. A
// file that is not a readable XBEL document is left alone; false when nothing was written.
bool add_to_recently_used(const QString &xbel_file, const QString &document, const QDateTime &now);

} // namespace velmo::services
