#include "sheet/SolutionRun.h"

#include "app/frmVelmoraq.h"
#include "trace/SortRun.h"
#include "ui/Pacer.h"

namespace sheet {

trace::CallTree SolveUnseen(const std::array<std::int32_t, 15>& numbers) {
    // With no stop box checked nothing waits: the instant pacer ends the run inside the click.
    ui::InstantPacer pacer;
    frmVelmoraq window({QString(), &pacer});
    window.LoadUnseen();
    window.Daten = numbers;
    cmdSort_Click(window);
    Q_ASSERT(!window.run.Running);
    return window.run.Calls;
}

} // namespace sheet
