#pragma once

#include <QString>
#include <QStringList>

namespace tmb {

// Where the window keeps its files. Started from a terminal it works in the current
// folder, as the command-line tool does. Started from the menu (the desktop entry
// passes --from-menu) the current folder would be the home folder, so it works in a
// folder of its own instead: "Tembarilox" in the user's documents folder, made on the
// first start with the sample puzzles copied in.

// True when the arguments hold --from-menu.
bool StartedFromMenu(const QStringList& arguments);

// The FILE of "tembarilox [options] FILE" among the arguments (the program's name
// first, Qt's own options already taken out): the first that is not an option or
// the value of --lang; empty when there is none. "--" ends the options.
QString FileArgument(const QStringList& arguments);

// What the window refuses among its arguments (the program's name first): an option
// it does not know, or a second FILE; empty when all are understood. Before the
// application has taken Qt's own options out (qtOptionsLeft), only the options
// written with two dashes are judged, Qt's own (-platform, --platform) passed over.
QString RefusedArgument(const QStringList& arguments, bool qtOptionsLeft);

// The folder a start from the menu works in: Tembarilox in the documents folder
// (XDG_DOCUMENTS_DIR, usually ~/Documents), or in the home folder when there is no
// documents folder: none named, or none on the disk.
QString MenuFolder();
// The same for the given documents folder (empty when none is named) and home folder.
QString MenuFolder(const QString& documents, const QString& home);

// The installed sample puzzles, game data: share/games/tembarilox/samples beside the
// folder the program is in (games/ or bin/), else the first such folder among the
// system's data folders; empty when none is found.
QString InstalledSamples();

// Makes folder the current folder. When it does not exist yet it is made, and the
// puzzles of samples (when not empty) are copied in. Returns an error text for the
// window, empty when all went well; on an error the current folder stays.
QString EnterOwnFolder(const QString& folder, const QString& samples);

}  // namespace tmb
