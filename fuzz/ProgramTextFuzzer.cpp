// SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listing/FieldFormat.h"
#include "listing/ProgramTextFile.h"
#include "listing/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Arbitrary bytes as a program-text file: through the Windows-1252 codec, the field reader
// and the language file reader, checking what each promises. A broken promise aborts, so
// the fuzzer keeps the input.
namespace {

// Listing rows 0 to 30 and the two fields before them.
constexpr int ListingFields = 33;
// 31 rows, indices 0 to 30, is what ReadLanguageListing is asked for and what a usable file must
// then return in full; ListingFields is these rows plus two.
constexpr int ListingRows = 31;

void Expect(bool promise, const char* what) {
    if (!promise) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// Decoding must give one character per byte, and encoding must give back the very same bytes, so
// no byte value in the input may be dropped, merged or changed on the round trip.
void CheckCodec(const QByteArray& bytes, const QString& text) {
    Expect(text.size() == bytes.size(), "every byte decodes to one character");
    Expect(ToWindows1252(text) == bytes, "every decoded character encodes to its byte");
}

// The fields read obey the format, and written back they read the same.
void CheckFields(const QString& text, bool cut) {
    // The entry point calls this twice on the same text, with cut false and then true, and both
    // reads must keep every promise below.
    const FieldsRead read = ReadFields(text, ListingFields, cut);
    Expect(static_cast<int>(read.fields.size()) <= ListingFields, "no more fields than asked");
    // An errorLine of 0 means no error, so a real error must carry a line of 1 or more.
    Expect((read.error == FieldError::None) == (read.errorLine == 0), "an error has its line");
    Expect(read.error == FieldError::None || read.fields.empty() ||
               read.fields.back().line <= read.errorLine,
           "the error stands after the fields read");
    QString written;
    QStringList texts;
    int line = 1;
    for (const Field& field : read.fields) {
        Expect(field.text.size() <= MaxFieldLength, "fields are at most 255 characters");
        Expect(field.line >= line, "fields stand in line order");
        line = field.line;
        // This is a copy because replace works in place and field.text must reach QuotedLine
        // unchanged; the reread text is expected to hold each double quote as a single quote.
        QString expected = field.text;
        texts.append(expected.replace(u'"', u'\''));
        written += QuotedLine({field.text});
    }
    // Whatever the first read accepted, written back, must read without error under the same limit
    // and give the same number of fields in the same order.
    const FieldsRead reread = ReadFields(written, ListingFields);
    Expect(reread.error == FieldError::None, "written fields read without error");
    Expect(reread.fields.size() == read.fields.size(), "written fields read back all");
    for (std::size_t i = 0; i < reread.fields.size(); ++i)
        Expect(reread.fields[i].text == texts[static_cast<int>(i)], "written fields read back");
}

// The same bytes as a language file beside the program.
void CheckLanguageFile(const QByteArray& bytes) {
    // These are static, so one folder and one file serve every input of the run; Truncate below
    // keeps a shorter input from ending in bytes left by a longer earlier one.
    static QTemporaryDir folder;
    static const QString path = QDir(folder.path()).filePath(QStringLiteral("Fuzz.PLC"));
    QFile file(path);
    Expect(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input is written");
    Expect(file.write(bytes) == bytes.size(), "the input is written whole");
    file.close();

    const std::optional<QString> name = ReadLanguageName(path);
    // A file may give no name at all, but a name it does give must have 1 to 40 characters.
    Expect(!name || (!name->isEmpty() && name->size() <= 40), "a menu name of 1 to 40 characters");
    const LanguageListing listing = ReadLanguageListing(path, ListingRows);
    // An empty problem marks the file as usable; every row, a name and expanded, non-blank pivot
    // rows are then required, and the middle rule gets no pivot row of its own.
    if (listing.problem.isEmpty()) {
        Expect(listing.rows.size() == ListingRows, "a usable file gives every row");
        Expect(!listing.name.isEmpty() && listing.name.size() <= 40, "a usable file has a name");
        for (const QString& row : listing.rows)
            Expect(!row.contains(u'\t'), "tabs are expanded");
        Expect(!listing.pivotRows.contains(trace::PivotRule::Middle),
               "the middle element's row is row 4");
        for (const auto& [rule, row] : listing.pivotRows)
            Expect(!row.contains(u'\t') && !row.trimmed().isEmpty(),
                   "pivot rows are expanded and not blank");
    } else {
        Expect(listing.rows.isEmpty() && listing.name.isEmpty() && listing.pivotRows.empty(),
               "an unusable file gives nothing");
    }
}

} // namespace

// Returns 0 for every input, so a failure shows only as the abort in Expect.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = FromWindows1252(bytes);
    CheckCodec(bytes, text);
    CheckFields(text, false);
    CheckFields(text, true);
    CheckLanguageFile(bytes);
    return 0;
}
