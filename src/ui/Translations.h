// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace ui {

// The toolkit's own texts (context menus, message box buttons, the print preview) in German.
void LoadGermanTranslations();

} // namespace ui
