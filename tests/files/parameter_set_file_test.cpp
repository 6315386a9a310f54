// Parameter-set files after a real New: a set written and read back is the same set, the
// project keeps its name, and a file from another window, of another version or cut short
// changes nothing unless the user goes on.
#include "files/parameter_set_file.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "platform/user_interaction.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "project_fixture.h"
#include "support/kept_new_project.h"

namespace velmo::files {
namespace {

class ParameterSetFile : public ProjectFileTest {
protected:
    bool start_project() override { return test::fresh_shipped_new_project(); }
    void SetUp() override
    {
        ProjectFileTest::SetUp();
        services::versie_nummer = 761;
        services::versie_string = QStringLiteral("7.6.1-64");
    }
    static ParameterSet single_zuded()
    {
        model::DataModel &m = model::data_model();
        return {m.basis_geg_afgaand, m.zlk_afgaand, m.zlk_afgaand_r2, m.schakeling_afgaand, m.schakeling_afgaand_r2};
    }
    static ParameterSet paramset(int i)
    {
        model::DataModel &m = model::data_model();
        return {m.basis_geg_paramset[i], m.zlk_paramset[i], m.zlk_paramset_r2[i], m.schakeling_paramset[i],
                m.schakeling_paramset_r2[i]};
    }
};

TEST_F(ParameterSetFile, ASetExportedAndImportedIsTheSameSetAndTheProjectKeepsItsName)
{
    model::DataModel &m = model::data_model();
    m.basis_geg_afgaand.kW = 37.5;
    m.basis_geg_afgaand.tag_nr = QStringLiteral("P-101");
    m.zlk_afgaand.lengte = 123.4;
    m.zlk_afgaand_r2.lengte = 5;
    services::projekt_filepath = folder.path();
    services::projekt_filenaam = QStringLiteral("Plant A");

    test::ScriptedScope user;
    user->answer_file(folder.filePath(QStringLiteral("pump.txt")), QStringLiteral("Export parameter set"));
    do_export_parameterset(5, 51, false, QStringLiteral("Pump 101"), single_zuded());
    EXPECT_EQ(services::projekt_filenaam, QStringLiteral("Plant A")) << "the next Save still writes the project";
    const QString written = folder.filePath(QStringLiteral("pump.pmt"));
    const QByteArray file = bytes_of(written);
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(file.startsWith("761\r\n7.6.1-64\r\n5\r\n51\r\nPump 101\r\n"));
    EXPECT_TRUE(file.endsWith(QByteArray("0\r\n").repeated(99))) << "after the checksum line";

    user->answer_file(written, QStringLiteral("Import parameter set"));
    QString description;
    ASSERT_TRUE(do_import_parameterset(5, 51, false, false, description, paramset(7)));
    EXPECT_EQ(description, QStringLiteral("Pump 101"));
    EXPECT_EQ(m.basis_geg_paramset[7].kW, 37.5);
    EXPECT_EQ(m.basis_geg_paramset[7].tag_nr, QStringLiteral("P-101"));
    EXPECT_EQ(m.zlk_paramset[7].lengte, 123.4);
    EXPECT_EQ(m.zlk_paramset_r2[7].lengte, 5);

    // Every field the block holds came back: the set written again is the same file.
    const QString again = folder.filePath(QStringLiteral("again.pmt"));
    ASSERT_TRUE(write_parameter_set_file(again, 5, 51, false, description, paramset(7)));
    EXPECT_EQ(bytes_of(again), file);
}

TEST_F(ParameterSetFile, AllSetsOfTheListGoIntoOneFileAndBack)
{
    model::DataModel &m = model::data_model();
    m.tabel_paramsets_omschr[1] = QStringLiteral("Lighting");
    m.basis_geg_paramset[1].kW = 2.5;
    // A description that would move every line after it, or end the file for its reader.
    m.tabel_paramsets_omschr[2] = QStringLiteral("two\r\nlines\x1A");
    m.zlk_paramset[2].lengte = 12;
    m.tabel_paramsets_omschr[2000] = QStringLiteral("Last");
    m.zlk_paramset[2000].lengte = 77;
    const QString path = folder.filePath(QStringLiteral("all.pmts"));
    ASSERT_TRUE(write_parameter_set_file(path, 5, 51, true, QString(), single_zuded()));

    m.tabel_paramsets_omschr[1].clear();
    m.basis_geg_paramset[1].kW = 0;
    m.zlk_paramset[2000].lengte = 0;
    QString description = QStringLiteral("untouched");
    ASSERT_TRUE(read_parameter_set_file(path, 5, 51, true, description, single_zuded()));
    EXPECT_EQ(description, QStringLiteral("untouched"));
    EXPECT_EQ(m.tabel_paramsets_omschr[1], QStringLiteral("Lighting"));
    EXPECT_EQ(m.basis_geg_paramset[1].kW, 2.5);
    EXPECT_EQ(m.tabel_paramsets_omschr[2], QStringLiteral("two lines "));
    EXPECT_EQ(m.zlk_paramset[2].lengte, 12);
    EXPECT_EQ(m.tabel_paramsets_omschr[2000], QStringLiteral("Last"));
    EXPECT_EQ(m.zlk_paramset[2000].lengte, 77);
}

TEST_F(ParameterSetFile, AFileFromAnotherWindowIsTakenOnlyWhenTheUserGoesOn)
{
    model::DataModel &m = model::data_model();
    m.basis_geg_afgaand.kW = 41.75;
    const QString path = folder.filePath(QStringLiteral("transformer.pmt"));
    ASSERT_TRUE(write_parameter_set_file(path, 3, 0, false, QStringLiteral("T1"), single_zuded()));

    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("exported from the transformer module"));
    QString description = QStringLiteral("mine");
    EXPECT_FALSE(read_parameter_set_file(path, 4, 41, false, description, paramset(3)));
    EXPECT_EQ(description, QStringLiteral("mine"));
    EXPECT_NE(m.basis_geg_paramset[3].kW, 41.75);

    user->answer_message(platform::ResultFirst, QStringLiteral("exported from the transformer module"));
    EXPECT_TRUE(read_parameter_set_file(path, 4, 41, false, description, paramset(3)));
    EXPECT_EQ(m.basis_geg_paramset[3].kW, 41.75);
}

TEST_F(ParameterSetFile, AFileCutShortOrOfAnotherVersionChangesNothing)
{
    model::DataModel &m = model::data_model();
    m.basis_geg_afgaand.kW = 41.75;
    const QString path = folder.filePath(QStringLiteral("set.pmt"));
    ASSERT_TRUE(write_parameter_set_file(path, 5, 51, false, QStringLiteral("S"), single_zuded()));
    const QByteArray whole = bytes_of(path);

    const auto rewrite = [&path](const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    test::ScriptedScope user;
    QString description = QStringLiteral("mine");

    rewrite(whole.left(whole.size() / 2));
    user->answer_message(platform::ResultFirst, QStringLiteral("could not be read completely"));
    EXPECT_FALSE(read_parameter_set_file(path, 5, 51, false, description, paramset(4)));
    EXPECT_NE(m.basis_geg_paramset[4].kW, 41.75) << "nothing of the half that was read";

    // A boolean line holds TRUE or FALSE, not anything that is not TRUE.
    QList<QByteArray> lines = whole.split('\n');
    ASSERT_EQ(lines[9], "TRUE\r");  // the energy parameters' RX_is_standaard
    lines[9] = "true\r";
    rewrite(lines.join('\n'));
    user->answer_message(platform::ResultFirst,
                         QStringLiteral("no valid value on line 10 (field RX_is_standaard): expected TRUE or FALSE, found \"true\""));
    EXPECT_FALSE(read_parameter_set_file(path, 5, 51, false, description, paramset(4)));
    EXPECT_NE(m.basis_geg_paramset[4].kW, 41.75);

    rewrite(QByteArray("760") + whole.mid(3));
    user->answer_message(platform::ResultFirst, QStringLiteral("760"));
    user->answer_message(platform::ResultSecond, QStringLiteral("convert"));  // Stop
    EXPECT_FALSE(read_parameter_set_file(path, 5, 51, false, description, paramset(4)));
    EXPECT_EQ(description, QStringLiteral("mine"));
    EXPECT_NE(m.basis_geg_paramset[4].kW, 41.75);
}

// A reserve value beyond what its window takes (x_d sat 1e-300 gave the set a sustained current
// of 10^300 times its rating) is refused with its line, as a set's whole number outside its
// range is; the set stays as it was.
TEST_F(ParameterSetFile, ANumberItsFieldCannotHoldIsRefusedWithItsLine)
{
    model::DataModel &m = model::data_model();
    m.basis_geg_afgaand.kW = 41.75;
    m.basis_geg_afgaand.generator_xd_sat = 2.375;  // a figure no other line of the set holds
    const QString path = folder.filePath(QStringLiteral("set.pmt"));
    ASSERT_TRUE(write_parameter_set_file(path, 5, 51, false, QStringLiteral("S"), single_zuded()));
    const QList<QByteArray> lines = bytes_of(path).split('\n');
    const QByteArray written = " 2.37500000000000E+0000\r";
    const qsizetype at = lines.indexOf(written);
    ASSERT_GT(at, 0);
    ASSERT_EQ(lines.lastIndexOf(written), at);
    const struct {
        const char *held;
        const char *told;
    } cases[] = {
        {"1e-300", "expected a number from 0.3 to 10, found \"1e-300\""},
        {"11", "expected a number from 0.3 to 10, found \"11\""},
    };
    test::ScriptedScope user;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.held);
        QList<QByteArray> changed = lines;
        changed[at] = QByteArray(c.held) + '\r';
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(changed.join('\n'));
        file.close();
        user->answer_message(platform::ResultFirst, QStringLiteral("line %1 (field generator_xd_sat): %2")
                                                        .arg(at + 1)
                                                        .arg(QString::fromLatin1(c.told)));
        QString description = QStringLiteral("mine");
        EXPECT_FALSE(read_parameter_set_file(path, 5, 51, false, description, paramset(4)));
        EXPECT_NE(m.basis_geg_paramset[4].kW, 41.75);
        user.verify_done();
    }
}

// A set changed outside the program is read with the checksum's warning, as a project file is;
// so is one whose checksum line was made "0", as a project file's "0" is.
TEST_F(ParameterSetFile, AChangedFileIsReadWithTheChecksumsWarning)
{
    model::DataModel &m = model::data_model();
    m.basis_geg_afgaand.kW = 41.75;
    const QString path = folder.filePath(QStringLiteral("set.pmt"));
    ASSERT_TRUE(write_parameter_set_file(path, 5, 51, false, QStringLiteral("S"), single_zuded()));
    const QList<QByteArray> lines = bytes_of(path).split('\n');
    const int checksum_line = int(lines.size()) - 1 - 100;  // the first of the reserve lines
    ASSERT_NE(lines[checksum_line], "0\r");
    const auto rewrite = [&path](const QList<QByteArray> &changed) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(changed.join('\n'));
    };
    QList<QByteArray> changed = lines;
    changed[4] = "S2\r";  // the description
    QList<QByteArray> unsummed = changed;
    unsummed[checksum_line] = "0\r";
    const struct {
        const char *what;
        QList<QByteArray> file;
        bool warned;
        const char *description;
    } cases[] = {
        {"as written", lines, false, "S"},
        {"a line changed", changed, true, "S2"},
        {"checksum line made 0", unsummed, true, "S2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rewrite(c.file);
        test::ScriptedScope user;
        if (c.warned)
            user->answer_message(platform::ResultFirst, QStringLiteral("does not match its checksum"));
        QString description;
        m.basis_geg_paramset[4].kW = 0;
        EXPECT_TRUE(read_parameter_set_file(path, 5, 51, false, description, paramset(4)));
        EXPECT_EQ(user->messages().size(), c.warned ? 1u : 0u);
        EXPECT_EQ(description, QString::fromLatin1(c.description));
        EXPECT_EQ(m.basis_geg_paramset[4].kW, 41.75);
    }
}

} // namespace
} // namespace velmo::files
