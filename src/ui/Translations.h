#pragma once

namespace ui {

// The toolkit's own texts (context menus, message box buttons, the print preview) in German.
void LoadGermanTranslations();

} // namespace ui
