#pragma once

class frmVelmoraq;

// "&Testen": writes whether the row ascends (equal neighbours allowed) into lblTest.
void cmdTest_Click(frmVelmoraq& f);
