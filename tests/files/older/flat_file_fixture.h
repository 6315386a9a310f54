#pragma once
// The files of 5.6.4 to 5.8.1 hold one value a line, found by position only, with the circuit
// records of every place in sections by kind. The fixture writes a version's file from its
// description with values in the homes these files fill (the tests every such version runs are
// flat_file_tests.h).
#include "files/older/older_fixture.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"

#include <functional>

namespace velmo::files {

class FlatProject : public OlderProject {
protected:
    int version() const { return file_version; }
    std::span<const ProjectSection> layout() const { return *older_project_layout(file_version); }
    int file_version = 573;

    // The open project with values in the homes these files fill, written as "<base>.zlk".
    QList<QByteArray> write_flat(const QString& base)
    {
        model::DataModel& m = model::data_model();
        m.printinfo.projektnaam = QStringLiteral("Quay 4");
        m.printinfo.engineer = QStringLiteral("A. Smit");
        m.basis_geg_afgaand.kW = 22;
        m.basis_geg_afgaand.IE = 3;
        m.zlk_afgaand.lengte = 87.5;
        m.zlk_afgaand.temp_amb = 35;
        m.schakeling_afgaand.zekering = 63;
        m.schakeling_afgaand.limiterend = 1;
        m.schakeling_afgaand.extravelmo[2].lengte = 14;
        m.rail.kVA_trafo = 1250;
        m.rail.MVA_external = 250e6;
        m.rail.trafo_plus = 2;
        m.trunk[0].sub_kw[3] = 2;
        m.trunk[0].sub_lengte[3] = 4.5;
        m.kastvent.kasttemp = 41;
        model::list_table().cells[3][0] = QStringLiteral("M-3");
        model::list_table().cells[3][14] = QStringLiteral("120");
        model::list_table().column_width[1] = 64;
        services::notitieblok1().set_regels({QStringLiteral("old note"), QString(), QStringLiteral("last")});
        return write_older(base, version(), QString()).split('\n');
    }
    // Opens "<base>.zlk" through Open; before the older versions' notices the versions 6.2.1 and
    // 6.0.1, tried before these, tell the wrong version.
    bool open_flat(const QString& base, test::ScriptedScope& user)
    {
        answer_early_versions(user);
        user->answer_message(platform::ResultFirst, QStringLiteral("Loaded form version nr."));
        for (const char* notice : {"Up to version 6.5.0", "'Optionen'", "6.4.0-2 ", "6.4.0-20", "706-10", "7.0.6-10", "IEC 60287-1", "711-41",
                                   "711-42", "711-45", "720-60", "720-62", "In version 7.5.0, the laying meth"})
            user->answer_message(platform::ResultFirst, QString::fromLatin1(notice));
        return do_load(folder.path(), base, 0);
    }
    // Reads `lines` (the version line first) into a fresh project, without Open's corrections.
    ReadOutcome read_into(const QList<QByteArray>& lines, model::DataModel& into, ReadProject& read, int taal = 1)
    {
        return read_into(lines.join('\n'), into, read, taal);
    }
    // The same of the file's bytes (a base file with a line changed by with_lines, say).
    ReadOutcome read_into(const QByteArray& bytes, model::DataModel& into, ReadProject& read, int taal = 1)
    {
        model::DefinitionGlobals definition = model::definition_globals();
        platform::TextReader in;
        in.open_bytes(bytes, platform::TextEncoding::Windows1252, QStringLiteral("flat.zlk"));
        in.read_line();  // the version line, which chose the layout
        return load_project_file(in, layout(), into, definition, read, taal, 1.0);
    }
    // As read_into, with rows 12 and 13 of the protection table made heading rows ("=== ..."),
    // as the conversions of a heading row need them; the table is as it was afterwards.
    ReadOutcome read_with_headings(const QList<QByteArray>& lines, model::DataModel& into, ReadProject& read, int taal = 1)
    {
        QString& heading = model::veiligheidtypen()[12].omschr[1];
        QString& next = model::veiligheidtypen()[13].omschr[1];
        const QString kept = heading, kept_next = next;
        heading = QStringLiteral("=== heading");
        next = QStringLiteral("=== next heading");
        const ReadOutcome outcome = read_into(lines, into, read, taal);
        heading = kept;
        next = kept_next;
        return outcome;
    }
    static void set_line(QList<QByteArray>& lines, int line, const char* text) { lines[line - 1] = QByteArray(text) + "\r"; }
};

class FlatFile : public FlatProject, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        FlatProject::SetUp();
        file_version = GetParam();
    }
};

}  // namespace velmo::files
