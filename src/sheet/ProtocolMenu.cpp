// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/ProtocolMenu.h"

#include "app/frmVelmoraq.h"
#include "sheet/RunProtocol.h"
#include "sheet/SaveLocation.h"
#include "sheet/WriteFile.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"

#include <QIODevice>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString DialogTitle = u"Protokoll speichern"_s;

// The protocol is read from the run's timeline, which records every marking anyway.
sheet::RunProtocol ProtocolOf(const RunState& run) {
    const trace::CallTree& calls = run.stage.calls;
    sheet::RunProtocol protocol{
        run.StartNumbers, {}, trace::RuleDescription(calls.Rule(), calls.Seed()), {}};
    if (run.predictions)
        protocol.predictions = QStringList{run.predictions->Text()} + run.predictions->ByKind();
    if (run.selfSorted)
        protocol.predictions += QStringList{run.selfSorted->Text()} + run.selfSorted->ByKind();
    for (const trace::Snapshot& marking : run.Timeline) {
        const trace::RowView& row = marking.stage.rows[static_cast<std::size_t>(marking.marked)];
        protocol.lines.push_back({marking.marked, marking.code, row.Text(trace::Erg1Column),
                                  row.Text(trace::Erg2Column), row.Text(trace::EbeneColumn),
                                  marking.stage.Daten});
    }
    return protocol;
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
    const sheet::RunProtocol protocol = ProtocolOf(f.run);
    const QByteArray bytes = *format == sheet::ProtocolFormat::Csv ? sheet::ProtocolCsv(protocol)
                                                                   : sheet::ProtocolHtml(protocol);
    const QString problem =
        sheet::WriteRegularFile(path, [&bytes](QIODevice& file) { file.write(bytes); });
    if (!problem.isEmpty())
        ui::MsgBox(sheet::CannotWriteMessage(path, problem), ui::MsgIcon::Stop, DialogTitle);
}

void OfferProtocol(frmVelmoraq& f) {
    f.menDateiProtokollSpeichern.SetEnabled(false);
    QObject::connect(&f.run, &RunState::Started, &f,
                     [&f] { f.menDateiProtokollSpeichern.SetEnabled(false); });
    QObject::connect(&f.run, &RunState::Marked, &f, [&f] {
        if (!f.menDateiProtokollSpeichern.Enabled())
            f.menDateiProtokollSpeichern.SetEnabled(true);
    });
}
