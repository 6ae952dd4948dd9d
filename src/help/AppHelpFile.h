#pragma once

class frmVelmoraq;

// Start-up: HilfeDatei is the help file "Velmoraq.HLP" in the application folder, and it
// becomes the application's help file.
void UseHelpFileOfAppFolder(frmVelmoraq& f);
