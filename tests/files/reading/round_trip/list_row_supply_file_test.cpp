// A list row handed to the single zuded, fed from its board by the path the list took, in the
// project file: its block holds the supply as a supply given in kA at the board's strength, which
// the release before that kind reads (its whole-number fields 0 to 5), and a reserve line holds
// the kind itself; this release opens it as it was saved, and an older file as it was written.
#include "files/reading/project_open_fixture.h"

#include "model/supply_choice.h"

namespace velmo::files {

namespace {

// The lines of every circuit block's supply choice, wherever the layout puts one.
class SupplyChoiceLines final : public ProjectVisitor {
public:
    void section(const ProjectSection&) override {}
    void line(const BoundLine& line, void*) override
    {
        if (line.scope == Scope::Record && line.path == u"keuze_kortsluitvermogen_voeding")
            found.append(count);
        ++count;
    }
    void text(QString&) override { ++count; }
    void list_cell(QString&) override { ++count; }
    void column_width(int&) override { ++count; }
    void sheet_text(model::SpecSheets&, int, int) override { ++count; }
    void fixed(const QString&) override { ++count; }
    void note_pad(services::NotePad& pad) override { count += int(pad.regels().size()); }
    QList<int> found;

private:
    int count = 0;
};

}  // namespace

TEST_F(ProjectOpen, AListRowsSupplyIsWrittenForTheReleaseBeforeAndOpensWhole)
{
    model::DataModel& m = model::data_model();
    model::lijst1& b = m.basis_geg_afgaand;
    model::set_supply_kind(b, model::SupplyKind::list_board);
    b.kast_naam = QStringLiteral("DB1");
    b.kortsluitvermogen_voeding_max = b.kortsluitvermogen_voeding_max_onbegrensd = 3.79465;
    b.kortsluitvermogen_voeding_min = b.kortsluitvermogen_voeding_min_onbegrensd = 0.756448;
    m.afgaand_lijstbron = {.r_max = 0.0650843, .x_max = 0.0187756, .r_min = 0.13651, .x_min = 0.0489332,
                           .du_voor = 1.8, .doorsnedenr = 8, .parallel = 1, .zekering = 25};
    m.afgaand_maat_van_de_lijst = true;
    // Kinds the calculations write stay as they are: every list run leaves its sets the list's own.
    model::set_supply_kind(m.basis_geg_paramset[1], model::SupplyKind::list_supply);
    const QList<QByteArray> lines = [&] {
        test::ScriptedScope quiet;
        EXPECT_TRUE(save(folder.filePath(QStringLiteral("written")), QStringLiteral(".zlk"), false));
        return lines_of(bytes_of(folder.filePath(QStringLiteral("written.zlk"))));
    }();

    // The release before reads a block's supply choice from 0 to 5 ("choice 6 on line 57,
    // expected 0 to 5"): every block holds one of those.
    SupplyChoiceLines choices;
    with_current_project(false, [&](ProjectSources& s) { walk_project_file(s, choices); });
    ASSERT_GT(choices.found.size(), 10);
    for (const int line : std::as_const(choices.found)) {
        const int held = lines.value(line).trimmed().toInt();
        EXPECT_TRUE(held >= 0 && held <= 5) << "line " << line + 1 << " holds " << held;
    }
    const LinesOfField at = lines_of_field(&b.keuze_kortsluitvermogen_voeding);
    ASSERT_EQ(at.found.size(), 2);
    const int block = at.found.front(), reserve = at.found.back();
    EXPECT_EQ(lines.value(block).trimmed(), "1") << "a supply given in kA";
    EXPECT_EQ(lines.value(reserve).trimmed(), "6") << "the kind itself";
    EXPECT_GT(reserve, lines_of_field(nullptr).checksum) << "after the reserve's fields the release before knows";
    EXPECT_EQ(lines.value(lines_of_field(&b.kortsluitvermogen_voeding_max).found.front()).trimmed().toDouble(), 3.79465);
    EXPECT_EQ(lines.value(lines_of_field(&m.basis_geg_paramset[1].keuze_kortsluitvermogen_voeding).found.front()).trimmed(),
              "4");

    const struct {
        const char* what;
        const char *block, *reserve;
        model::SupplyKind opened;
    } cases[] = {
        {"as saved", "1", "6", model::SupplyKind::list_board},
        // Written before the kind went to the reserve: the block held it.
        {"an earlier build of this release", "6", "0", model::SupplyKind::list_board},
        // Written by the release before, which calculates the row on its board's strength.
        {"the release before", "1", "0", model::SupplyKind::currents_in_kA},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> file = lines;
        file[block] = QByteArray(c.block) + '\r';
        file[reserve] = QByteArray(c.reserve) + '\r';
        write_file(QStringLiteral("row"), with_renewed_checksum(file));
        ASSERT_TRUE(test::fresh_shipped_new_project());
        test::ScriptedScope user;
        ASSERT_TRUE(do_load(folder.path(), QStringLiteral("row"), 0));
        user.verify_done();
        const model::DataModel& opened = model::data_model();
        EXPECT_EQ(model::supply_kind(opened.basis_geg_afgaand), c.opened);
        EXPECT_DOUBLE_EQ(opened.basis_geg_afgaand.kortsluitvermogen_voeding_max, 3.79465);
        EXPECT_DOUBLE_EQ(opened.basis_geg_afgaand.kortsluitvermogen_voeding_min_onbegrensd, 0.756448);
        EXPECT_DOUBLE_EQ(opened.afgaand_lijstbron.r_min, 0.13651);
        EXPECT_DOUBLE_EQ(opened.afgaand_lijstbron.du_voor, 1.8);
        EXPECT_EQ(opened.afgaand_lijstbron.doorsnedenr, 8);
        EXPECT_TRUE(opened.afgaand_maat_van_de_lijst);
        EXPECT_EQ(model::supply_kind(opened.basis_geg_paramset[1]), model::SupplyKind::list_supply);
    }

    // Anything else on the reserve line is no kind: the file is refused and the project stays.
    QList<QByteArray> file = lines;
    file[reserve] = "3\r";
    write_file(QStringLiteral("damaged"), with_renewed_checksum(file));
    ASSERT_TRUE(test::fresh_shipped_new_project());
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("keuze_kortsluitvermogen_voeding"));
    EXPECT_FALSE(do_load(folder.path(), QStringLiteral("damaged"), 0));
    user.verify_done();
    EXPECT_NE(model::supply_kind(model::data_model().basis_geg_afgaand), model::SupplyKind::list_board);
}

}  // namespace velmo::files
