/*
 * Checks how a module number and a context code become the line that tells where a message came
 * from, and how the transformer module coupling is looked up. compose_origin gets its language and
 * coupling as arguments, so most lines are tested without global state. maak_string_vanafmodule
 * takes both from the program's globals and also sets the search word, so its tests save the
 * language and put it back. The coupling tests change global records too, which their fixture
 * resets.
 */
#include "model/program_state.h"
#include "engineering/coupling_state.h"
#include "engineering/message_origin.h"
#include "model/data_model.h"
#include "services/language.h"
#include "services/string_helpers.h"

#include "message_recorder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmo::engineering;
using velmo::test::MessageRecorder;

namespace {
// Shortens the calls below to the values that vary. The flag afgaand sets both coupling fields, so
// a partly coupled state is not covered through this helper.
QString origin(int m, int c, const QString &t = QString(), int taal = 1, bool afgaand = false, int volgnr = 0)
{
    OriginCoupling coupling;
    coupling.trafomodule_verbonden_afgaand = afgaand;
    coupling.trafomodule_verbonden_een = afgaand;
    coupling.stamvelmo_volgnr = volgnr;
    return compose_origin({m, c, t}, taal, coupling).text;
}
} // namespace

TEST(MessageOrigin, Composition)
{
    EXPECT_EQ(origin(0, 11, "x"), "");
    // Module 1 without a context gives nothing while uncoupled, but a full line once coupled. The
    // closing letter shows the coupling too: \"b\" without it, \"B\" with it.
    EXPECT_EQ(origin(1, 0), "");
    EXPECT_EQ(origin(1, 0, "", 1, true), "Descended from: Single zuded moduleB");
    EXPECT_EQ(origin(1, 11), "Descended from: (backup protectionb");
    EXPECT_EQ(origin(1, 11, "", 1, true), "Descended from: Single zuded modulebackup protectionB");
    EXPECT_EQ(origin(1, 17), "Descended from: Panelwiring while printingb");
    EXPECT_EQ(origin(3, 31), "Descended from: Transformer module, HV zudedb");
    // The last digit of a longer code is a sequence number: 333 gives generator zuded 3, and 213
    // below gives segment 3.
    EXPECT_EQ(origin(3, 333), "Descended from: Transformer module, generator zuded 3b");
    EXPECT_EQ(origin(3, 34), "Descended from: Transformer module Extra zudedb");
    EXPECT_EQ(origin(2, 213), "Descended from: DC trunk module, DC trunk zuded, segment nr. 3, b");
    EXPECT_EQ(origin(2, 11), "Descended from: DC trunk moduleb");
    // Branch numbers are offset by two: 25 gives DC branch 3, and 45 in module 4 gives branch 3,
    // while 42 names the branch without a number.
    EXPECT_EQ(origin(2, 25), "Descended from: DC trunk module, DC branch 3, b");
    EXPECT_EQ(origin(4, 45, "M12"), "Descended from: trunk zuded module, branch 3, , M12b");
    EXPECT_EQ(origin(4, 42), "Descended from: trunk zuded module, branchb");
    // The number comes from the coupling, not from the code. With 0 it is left out, as the third
    // of these lines shows.
    EXPECT_EQ(origin(4, 41, "", 1, false, 2), "Descended from: trunk zuded module, trunk zuded nr. 2, b");
    EXPECT_EQ(origin(4, 41, "", 0, false, 2), "Afkomstig van: Stamvelmomodule, stamvelmonr. 2, b");
    EXPECT_EQ(origin(4, 41, "", 1, false, 0), "Descended from: trunk zuded module, trunk zuded, b");
    EXPECT_EQ(origin(5, 5012), "Descended from: Network module, extra mains zuded1 2b");
    EXPECT_EQ(origin(51, 52), "Descended from: cables listb");
    // An unknown module has no name, so without a tag only the closing letter remains; a tag is
    // enough to bring the heading back.
    EXPECT_EQ(origin(99, 0), "b");
    EXPECT_EQ(origin(99, 0, "P7"), "Descended from: , P7b");
    EXPECT_EQ(origin(5, 512, "", 3), ", Fiches de spécificationb");
    // Code 17 has no French, Spanish or Italian text: the "(" of module 1 stays.
    for (int taal : {3, 4, 5})
        EXPECT_EQ(origin(1, 17, "", taal), "(b") << taal;
    EXPECT_EQ(origin(8, 82, "", 2), "Quelle: PV-Anlage Modul, Zellenb");
    // Code 11 means backup protection in module 1 but adds nothing here, so codes are read per
    // module.
    EXPECT_EQ(origin(17, 11, "", 1), "Descended from: Arc flashb");
}

TEST(MessageOrigin, ListRowBecomesSearchWord)
{
    OriginCoupling coupling;
    // Only a table row, context 52, hands its tag on as the search word; context 53 with the same
    // tag leaves it empty.
    const OriginLine o = compose_origin({5, 52, "P1"}, 1, coupling);
    EXPECT_EQ(o.text, "Descended from: Network module, table, P1b");
    EXPECT_EQ(o.search_word, "P1");
    EXPECT_TRUE(compose_origin({5, 53, "P1"}, 1, coupling).search_word.isEmpty());
}

TEST(MessageOrigin, WindowNames)
{
    EXPECT_EQ(modulenr_naar_tekst(1, 1), "Single zuded calculation sheet");
    EXPECT_EQ(modulenr_naar_tekst(8, 2), "PV-Anlage Berechnungsblatt");
    EXPECT_EQ(modulenr_naar_tekst(2, 1), "DC trunk zuded module");
    // An unknown module number is shown as an error text in languages 0 and 1, but as the bare
    // number in language 3.
    EXPECT_EQ(modulenr_naar_tekst(7, 0), " -fout7-");
    EXPECT_EQ(modulenr_naar_tekst(7, 1), " -error7-");
    EXPECT_EQ(modulenr_naar_tekst(7, 3), "7");
}

// The coupling flags and the trunk number are process-wide, so they are reset after each test,
// even when an expectation failed.
class CouplingState : public ::testing::Test {
protected:
    void TearDown() override
    {
        velmo::model::program_state() = velmo::model::ProgramState();
        velmo::model::data_model().stamvelmo_volgnr = 0;
    }
};

TEST_F(CouplingState, AnyCoupling)
{
    EXPECT_FALSE(trafomodule_verbonden_een());
    // Entry 7 alone does not count as a coupling here, whereas entry 0 does.
    velmo::model::program_state().trafomodule_verbonden_stamvelmo[7] = true;
    EXPECT_FALSE(trafomodule_verbonden_een());
    velmo::model::program_state().trafomodule_verbonden_stamvelmo[0] = true;
    EXPECT_TRUE(trafomodule_verbonden_een());
}

TEST_F(CouplingState, PerModule)
{
    MessageRecorder rec;
    velmo::model::program_state().trafomodule_verbonden_stamvelmo[7] = true;
    // For module 4 the answer comes from the flag at this number, so it has to match the entry set
    // above.
    velmo::model::data_model().stamvelmo_volgnr = 7;
    EXPECT_TRUE(trafomodule_is_verbonden(4));
    EXPECT_FALSE(trafomodule_is_verbonden(1));
    velmo::model::program_state().trafomodule_verbonden_netwerk = true;
    EXPECT_TRUE(trafomodule_is_verbonden(5));
    EXPECT_FALSE(trafomodule_is_verbonden(3));
    EXPECT_FALSE(trafomodule_is_verbonden(8));
    EXPECT_TRUE(rec.messages.isEmpty());
    // Module 2 also gives false, but with a program error, unlike modules 1, 3 and 8, which answer
    // quietly.
    EXPECT_FALSE(trafomodule_is_verbonden(2));
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_EQ(rec.messages[0].line1, "Program error 663669");
}

// Origins asked by turns, more of them than are kept, each give their own line, and a row's
// origin sets its tag as the search word at every call.
TEST(MessageOrigin, OriginsAskedByTurnsEachGiveTheirOwnLine)
{
    const int taal = velmo::services::taal;
    velmo::services::taal = 1;
    // Several rows share module and context and differ only in their tag, so a line remembered
    // without its tag would come back for the wrong row.
    const struct {
        int module, context;
        const char *text;
    } asked[] = {{5, 52, "P1"}, {5, 52, "P2"}, {1, 0, ""}, {5, 50, ""}, {5, 52, "P3"}, {4, 41, "T"}};
    // The first pass records each line; the three rounds after it must reproduce them whatever was
    // asked in between.
    std::vector<QString> first;
    for (const auto &a : asked)
        first.push_back(maak_string_vanafmodule(a.module, a.context, QString::fromLatin1(a.text)));
    EXPECT_EQ(first[0], "Descended from: Network module, table, P1b");
    EXPECT_EQ(first[1], "Descended from: Network module, table, P2b");
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < std::size(asked); ++i) {
            // Set to zero before each call, so that a count of 1 can only come from this call. The
            // words themselves start at index 1.
            velmo::services::aantal_opgegeven_zoek_woorden = 0;
            EXPECT_EQ(maak_string_vanafmodule(asked[i].module, asked[i].context, QString::fromLatin1(asked[i].text)), first[i])
                << i;
            if (asked[i].context == 52) {
                EXPECT_EQ(velmo::services::aantal_opgegeven_zoek_woorden, 1);
                EXPECT_EQ(velmo::services::opgegeven_zoek_woorden[1], QString::fromLatin1(asked[i].text));
            }
        }
    velmo::services::taal = taal;
}

TEST(MessageOrigin, CurrentStateAndSearchWords)
{
    const int taal = velmo::services::taal;
    velmo::services::taal = 1;
    velmo::services::aantal_opgegeven_zoek_woorden = 0;
    EXPECT_EQ(maak_string_vanafmodule(5, 52, "P1"), "Descended from: Network module, table, P1b");
    EXPECT_EQ(velmo::services::aantal_opgegeven_zoek_woorden, 1);
    EXPECT_EQ(velmo::services::opgegeven_zoek_woorden[1], "P1");
    // The coupling is read at the time of the call: the same arguments would give an empty line
    // while uncoupled.
    velmo::model::program_state().trafomodule_verbonden_afgaand = true;
    EXPECT_EQ(maak_string_vanafmodule(1, 0, ""), "Descended from: Single zuded moduleB");
    // This test has no fixture to clean up, so it resets the state itself.
    velmo::model::program_state() = velmo::model::ProgramState();
    velmo::services::taal = taal;
}
