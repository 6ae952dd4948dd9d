#pragma once

#include <QStringList>

// The built-in listing in its general form ("Allgemein"): rows 0 to 30.
QStringList BuiltInListing();
