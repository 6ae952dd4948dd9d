#pragma once

class frmVelmoraq;

// Gives every control its designed caption, position, size, colours, font and flags.
void DesignControls(frmVelmoraq& f);
