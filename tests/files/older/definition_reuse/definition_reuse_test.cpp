// A New or an Open reads the definition file once per text: the second and later readings of
// the same file replay what the first parsed. The project they give must be exactly the one a
// parsing gives, and a file whose text changed must be parsed again.
#include "files/older/older_fixture.h"
#include "model/definition_lines.h"
#include "model/conductor_tables.h"
#include "model/field_descriptor.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"

#include <QDateTime>
#include <QDir>

namespace velmo::files {
namespace {

// What a New or an Open leaves: the whole project text and the definition file's own values.
struct Outcome {
    QString project;
    model::DefinitionGlobals globals;
};

Outcome outcome()
{
    return {backup_text(), model::definition_globals()};
}

void expect_same(const Outcome& parsed, const Outcome& replayed, const char* what)
{
    EXPECT_TRUE(parsed.project == replayed.project) << what << ": the project texts differ";
    EXPECT_EQ(model::differing_fields(model::describe<model::DefinitionGlobals>(), &parsed.globals,
                                      &replayed.globals),
              QStringList())
        << what;
}

QByteArray shipped_definition_bytes()
{
    QFile file(QStringLiteral(VELMO_SOURCE_DATA_DIR "/DataAlg/velmo.def"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DefinitionReuse : public OlderProject {
protected:
    // A New from the definition file in `folder`, as the program makes it, in `language`; the
    // one message it may show contains `message`.
    static bool new_from(const QString& folder, int language = 1, const char* message = nullptr)
    {
        test::shipped_new_detail::prepare_for_new();
        services::taal = language;
        model::dir_data_alg = folder;
        model::InitializeOptions options = model::program_initialize_options();
        options.closing_pause_ms = 0;
        options.definition.halt_when_missing = false;
        test::ScriptedScope user;
        if (message)
            user->answer_message(platform::ResultFirst, QString::fromLatin1(message));
        return model::initialize_variables(folder + QStringLiteral("/velmo.def"), 0, options);
    }
    const QString shipped = QStringLiteral(VELMO_SOURCE_DATA_DIR "/DataAlg");

    void TearDown() override
    {
        services::taal = 1;
        OlderProject::TearDown();
    }
};

TEST_F(DefinitionReuse, ANewFromTheKeptReadingIsTheNewFromTheFile)
{
    // Which lines are kept depends on the interface language (the texts of each language).
    for (const int language : {1, 0, 2}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(new_from(shipped, language));
        model::forget_definition_reads();
        ASSERT_TRUE(new_from(shipped, language));  // parsed
        ASSERT_NE(model::recorded_definition_read(shipped_definition_bytes(), language), nullptr);
        const Outcome parsed = outcome();
        ASSERT_TRUE(new_from(shipped, language));  // replayed
        expect_same(parsed, outcome(), "New");
    }
}

TEST_F(DefinitionReuse, AnOpenOfAnOlderFileFromTheKeptReadingIsTheOpenFromTheFile)
{
    for (const int version : {760, 650}) {
        SCOPED_TRACE(version);
        set_older_project();
        write_older(QStringLiteral("old"), version, version == 760 ? QStringLiteral("7.6.0-45") : QString());
        Outcome parsed;
        {
            ASSERT_TRUE(test::make_shipped_new_project());
            model::forget_definition_reads();  // the Open's own New parses the file
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("old"), user, true, version));
            parsed = outcome();
        }
        ASSERT_TRUE(test::make_shipped_new_project());
        test::ScriptedScope user;
        ASSERT_TRUE(open_older(QStringLiteral("old"), user, true, version));
        expect_same(parsed, outcome(), "Open");
        EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 87.5);
    }
}

// A copy of the shipped data folder whose definition file the test edits.
class ChangedDefinitionFile : public DefinitionReuse {
protected:
    void SetUp() override
    {
        DefinitionReuse::SetUp();
        const QDir from(shipped);
        ASSERT_TRUE(data.isValid());
        for (const QString& name : from.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from.filePath(name), data.filePath(name))) << name.toStdString();
    }
    bool new_from_copy(const char* message = nullptr) { return new_from(data.path(), 1, message); }
    // Replaces `from` by `to` (as long) in the copied file `name` (the definition file unless
    // named), which keeps its time.
    void edit(const QByteArray& from, const QByteArray& to, const QString& name = QStringLiteral("velmo.def"))
    {
        ASSERT_EQ(from.size(), to.size());
        QFile file(data.filePath(name));
        const QDateTime modified = QFileInfo(file).lastModified();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        const qsizetype at = bytes.indexOf(from);
        ASSERT_GE(at, 0);
        bytes.replace(at, from.size(), to);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
    }
    void TearDown() override
    {
        model::dir_data_alg = shipped;
        DefinitionReuse::TearDown();
    }
    QTemporaryDir data;
};

TEST_F(ChangedDefinitionFile, IsReadAgainEvenWithItsSizeAndTimeUnchanged)
{
    const QByteArray label = QByteArray("zlk_afgaand.lengte").leftJustified(80, ' ');
    ASSERT_TRUE(new_from_copy());
    ASSERT_TRUE(new_from_copy());  // from the kept reading
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 50);
    edit(label + "50\r\n", label + "70\r\n");
    ASSERT_TRUE(new_from_copy());
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 70);
    // A damaged text is refused as ever, whatever was kept of the file before it.
    edit(label + "70\r\n", label + "7x\r\n");
    model::data_model().zlk_afgaand.lengte = 4321;
    EXPECT_FALSE(new_from_copy("line 525"));
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 4321);
    edit(label + "7x\r\n", label + "50\r\n");
    ASSERT_TRUE(new_from_copy());
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 50);
}

TEST_F(ChangedDefinitionFile, AnEditedCrossSectionTableIsReadAgain)
{
    const auto earth_of_25 = [] { return model::conductor_tables().sections.mm2.aarde_half_doorsnede[12]; };
    ASSERT_TRUE(new_from_copy());
    ASSERT_TRUE(new_from_copy());
    const double shipped = earth_of_25();
    ASSERT_GT(shipped, 0);
    const QString name = QStringLiteral("Crosssection_mm2_EarthNeutral_half.dat");
    QFile file(data.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    const QByteArray row = lines[12];  // the header, then size number 12
    QByteArray changed = row;
    changed[row.lastIndexOf('\r') - 1] = row[row.lastIndexOf('\r') - 1] == '1' ? '2' : '1';
    edit(row + '\n', changed + '\n', name);
    ASSERT_TRUE(new_from_copy());
    EXPECT_NE(earth_of_25(), shipped);
    EXPECT_EQ(earth_of_25(), changed.trimmed().split(' ').constLast().toDouble());
}

TEST_F(ChangedDefinitionFile, AnEditedTypeListIsReadAgain)
{
    const auto first_type = [] { return model::velmotypen()[9].omschr[1].text(); };
    ASSERT_TRUE(new_from_copy());
    ASSERT_TRUE(new_from_copy());
    EXPECT_EQ(first_type(), QStringLiteral("-- Copper and aluminium 0.6/1 kV --"));
    edit("-- Copper and aluminium 0.6/1 kV --\r\n-- Kupfer", "-- Copper und aluminium 0.6/1 kV --\r\n-- Kupfer",
         QStringLiteral("List_cabletypes.dat"));
    ASSERT_TRUE(new_from_copy());
    EXPECT_EQ(first_type(), QStringLiteral("-- Copper und aluminium 0.6/1 kV --"));
}

// The New reads a type list anew when its bytes changed (size and time kept); a damaged list
// refuses every New that meets it, each time with its message, and leaves the open project
// with the types it was read with.
struct TypeListEdit {
    const char* file;
    QByteArray description, changed_description;  // a description of the first types, as long
    QByteArray sound, damaged;                     // the same lines whole and damaged
    const char* message;
};

const model::velmotype* zuded_type_named(const QString& text)
{
    for (int row = 9; row <= model::velmotypen_aantal; ++row)
        if (model::velmotypen()[row].omschr[1].text() == text)
            return &model::velmotypen()[row];
    return nullptr;
}

const model::veiligheidtype* device_type_named(const QString& text)
{
    for (int row = 9; row <= model::veiligheidtypen_aantal; ++row)
        if (model::veiligheidtypen()[row].omschr[1] == text)
            return &model::veiligheidtypen()[row];
    return nullptr;
}

TEST_F(ChangedDefinitionFile, AChangedTypeListIsReadAgainAndADamagedOneRefusesEachNew)
{
    const TypeListEdit edits[] = {
        {"List_cabletypes.dat", "Cu XLPE general\r\nCu XLPE allgemein", "Cu XLPE genexal\r\nCu XLPE allgemein",
         ";g\r\n100\r\n1\r\n0\r\n;a", ";g\r\n100\r\n1\r\n9\r\n;a", "Unknown application type."},
        {"List_protectiontypes.dat", "D type fuse gG\r\nD-Sicherung", "D type fuse gX\r\nD-Sicherung",
         ";u====\r\n1362\r\n1\r\n", ";u====\r\n1362\r\n3\r\n", "Wrong protection type (3)"},
    };
    const auto has_type = [](const TypeListEdit& e, const char* text) {
        const QString name = QString::fromLatin1(text);
        return QByteArray(e.file) == "List_cabletypes.dat" ? zuded_type_named(name) != nullptr
                                                            : device_type_named(name) != nullptr;
    };
    for (const TypeListEdit& e : edits) {
        SCOPED_TRACE(e.file);
        const QString file = QString::fromLatin1(e.file);
        const char* shipped_name = e.file[5] == 'c' ? "Cu XLPE general" : "D type fuse gG";
        const char* changed_name = e.file[5] == 'c' ? "Cu XLPE genexal" : "D type fuse gX";
        ASSERT_TRUE(new_from_copy());
        ASSERT_TRUE(new_from_copy());  // from the kept rows
        EXPECT_TRUE(has_type(e, shipped_name));
        edit(e.description, e.changed_description, file);
        ASSERT_TRUE(new_from_copy());
        EXPECT_TRUE(has_type(e, changed_name));
        EXPECT_FALSE(has_type(e, shipped_name));

        edit(e.sound, e.damaged, file);
        model::data_model().zlk_afgaand.lengte = 4321;
        for (int attempt = 0; attempt < 2; ++attempt) {
            SCOPED_TRACE(attempt);
            EXPECT_FALSE(new_from_copy(e.message));
            EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 4321);
            EXPECT_TRUE(has_type(e, changed_name));
        }
        edit(e.damaged, e.sound, file);
        edit(e.changed_description, e.description, file);
        ASSERT_TRUE(new_from_copy());
        EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 50);
        EXPECT_TRUE(has_type(e, shipped_name));
    }
}

}  // namespace
}  // namespace velmo::files
