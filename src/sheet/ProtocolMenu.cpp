#include "sheet/ProtocolMenu.h"

#include "app/frmVelmoraq.h"
#include "sheet/WriteFile.h"
#include "sheet/SaveLocation.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"

#include <QIODevice>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString DialogTitle = u"Protokoll speichern"_s;

sheet::ProtocolLine Marking(const frmVelmoraq& f, int z) {
    return {
        z,      f.txtCode[z].Text(), f.txtErg1[z].Text(), f.txtErg2[z].Text(), f.txtEbene[z].Text(),
        f.Daten};
}

} // namespace

void menDateiProtokollSpeichern_Click(frmVelmoraq& f) {
    const QString path = ui::SaveFileName(
        DialogTitle, sheet::SuggestedSavePath(u"Protokoll.csv"_s),
        {u"CSV-Datei für Tabellenkalkulationen (*.csv)"_s, u"HTML-Seite (*.html *.htm)"_s});
    if (path.isEmpty())
        return;
    sheet::RememberSaveFolder(path);
    const auto format = sheet::ProtocolFormatOf(path);
    if (!format) {
        ui::MsgBox(u"Das Protokoll wird als CSV-Datei (Endung .csv) oder als HTML-Seite (Endung "
                   u".html oder .htm) gespeichert. Bitte einen Namen mit einer dieser Endungen "
                   u"wählen."_s,
                   ui::MsgIcon::Stop, DialogTitle);
        return;
    }
    // A run may have gone on while the dialog was open: the file holds every marking until now.
    const QByteArray bytes = *format == sheet::ProtocolFormat::Csv
                                 ? sheet::ProtocolCsv(f.protocol)
                                 : sheet::ProtocolHtml(f.protocol);
    const QString problem =
        sheet::WriteRegularFile(path, [&bytes](QIODevice& file) { file.write(bytes); });
    if (!problem.isEmpty())
        ui::MsgBox(sheet::CannotWriteMessage(path, problem), ui::MsgIcon::Stop, DialogTitle);
}

void RecordProtocol(frmVelmoraq& f) {
    f.menDateiProtokollSpeichern.SetEnabled(false);
    QObject::connect(&f.run, &RunState::Started, &f, [&f] {
        f.protocol = {f.Daten, {}};
        f.menDateiProtokollSpeichern.SetEnabled(false);
    });
    QObject::connect(&f.run, &RunState::Marked, &f, [&f](int z) {
        f.protocol.lines.push_back(Marking(f, z));
        if (!f.menDateiProtokollSpeichern.Enabled())
            f.menDateiProtokollSpeichern.SetEnabled(true);
    });
}
