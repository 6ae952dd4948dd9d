#pragma once

// Offscreen no screen reader listens, and Qt sends no accessibility events. This makes
// the platform's accessibility active, as a screen reader on the bus would.
void ActivateAccessibility();
