#pragma once

#include <QString>

// Where the help collection is kept: the user's cache folder; without one to write to (no
// home folder, or a read-only one) a folder of the user's own, named for the user, under the
// runtime or temporary folder. That folder is used only while it belongs to the user and no
// one else may enter it; otherwise a new private folder with a random name serves for this
// run. Empty when no folder can be had.
QString HelpCacheFolder();
