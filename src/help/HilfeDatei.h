#pragma once

#include <QString>

class frmVelmoraq;

// Start-up: HilfeDatei is the help file "Velmoraq.HLP" in the application folder, and it
// becomes the application's help file.
void HilfeDateiSetzen(frmVelmoraq& f);

// The application's help file, which What's-This help and F1 open.
QString AppHelpFile();
void SetAppHelpFile(const QString& path);
