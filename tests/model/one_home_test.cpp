// Every value of the open project and of the program's state has one home: a field of the data
// model, of the program state (with the definition file's values), of the project's globals,
// or one program-wide variable. A second declaration under the same name is how a value came
// to be kept twice (one copy written, another read), so the declarations are read from the
// source and any name found in two homes fails.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

const QString source_code_dir = QStringLiteral(VELMO_SOURCE_CODE_DIR);

QString read_text(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString without_comments(QString text)
{
    static const QRegularExpression block(QStringLiteral(R"(/\*.*?\*/)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression line(QStringLiteral(R"(//[^\n]*)"));
    return text.remove(block).remove(line);
}

// The body of `struct name { ... };` in `text`, or empty.
QString struct_body(const QString& text, const QString& name)
{
    const QRegularExpression head(QStringLiteral(R"(\bstruct\s+%1\b[^;{]*\{)").arg(name));
    const QRegularExpressionMatch found = head.match(text);
    if (!found.hasMatch())
        return {};
    int depth = 1;
    for (qsizetype i = found.capturedEnd(); i < text.size(); ++i) {
        if (text[i] == u'{')
            ++depth;
        else if (text[i] == u'}' && --depth == 0)
            return text.mid(found.capturedEnd(), i - found.capturedEnd());
    }
    return {};
}

// The names of the data members declared directly in a struct body ("T a, b = 1;", "T c{};"),
// leaving out functions, nested types, aliases and static members.
QStringList member_names(const QString& body)
{
    QStringList statements;
    QString current;
    int depth = 0;
    for (const QChar c : body) {
        if (c == u'{' || c == u'(' || c == u'<' || c == u'[')
            ++depth;
        else if (c == u'}' || c == u')' || c == u'>' || c == u']')
            --depth;
        if (depth == 0 && c == u';') {
            statements << current.trimmed();
            current.clear();
        } else if (depth == 0 && c == u'}' && current.contains(u'(') && !current.contains(u'=')) {
            statements << current.trimmed();  // a function's body ends without a semicolon
            current.clear();
        } else {
            current += depth == 0 && c == u',' ? QChar(u'\x1f') : c;
        }
    }
    static const QRegularExpression skipped(QStringLiteral(R"(^(using|static|friend|template|struct|enum|class|typedef)\b|\boperator\b)"));
    static const QRegularExpression function_like(QStringLiteral(R"(^[^=]*\()"));
    static const QRegularExpression name_at_end(QStringLiteral(R"(([A-Za-z_]\w*)\s*$)"));
    QStringList names;
    for (QString statement : statements) {
        statement.remove(QRegularExpression(QStringLiteral(R"(^\s*(public|private|protected)\s*:)")));
        statement = statement.trimmed();
        if (statement.isEmpty() || skipped.match(statement).hasMatch() || function_like.match(statement).hasMatch())
            continue;
        for (QString declarator : statement.split(QChar(u'\x1f'))) {
            const qsizetype cut = declarator.indexOf(QRegularExpression(QStringLiteral(R"([={\[])")));
            if (cut >= 0)
                declarator.truncate(cut);
            const QRegularExpressionMatch name = name_at_end.match(declarator);
            if (name.hasMatch())
                names << name.captured(1);
        }
    }
    return names;
}

// The names an X-macro list declares ("X(type, name, initial)").
QStringList macro_list_names(const QString& text, const QString& macro)
{
    const qsizetype start = text.indexOf(QStringLiteral("#define ") + macro);
    if (start < 0)
        return {};
    qsizetype end = start;
    while (end < text.size()) {  // the definition runs while its lines end in a backslash
        const qsizetype next = text.indexOf(u'\n', end);
        if (next < 0 || text[next - 1] != u'\\') {
            end = next < 0 ? text.size() : next;
            break;
        }
        end = next + 1;
    }
    static const QRegularExpression entry(QStringLiteral(R"(\bX\(\s*[^,]+,\s*([A-Za-z_]\w*))"));
    QStringList names;
    for (auto it = entry.globalMatch(text.mid(start, end - start)); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

// The program-wide variables a header declares ("extern T name;", "extern T name[n];").
QStringList extern_names(const QString& text)
{
    static const QRegularExpression declaration(
        QStringLiteral(R"(^\s*extern\s+(?!"C")[^;()]*?([A-Za-z_]\w*)\s*(\[[^\]]*\]\s*)*;)"),
        QRegularExpression::MultilineOption);
    QStringList names;
    for (auto it = declaration.globalMatch(text); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

// A place where values are declared, and its names.
struct Home {
    QString place;
    QStringList names;
};

// The names declared in more than one home, each with the homes that declare it.
std::map<QString, QStringList> second_homes(const std::vector<Home>& homes)
{
    std::map<QString, QStringList> places;
    for (const Home& home : homes)
        for (const QString& name : std::set<QString>(home.names.begin(), home.names.end()))
            places[name] << home.place;
    std::map<QString, QStringList> twice;
    for (const auto& [name, where] : places)
        if (where.size() > 1)
            twice[name] = where;
    return twice;
}

// The homes of the program as its source declares them.
std::vector<Home> program_homes()
{
    const QString data_model = without_comments(read_text(source_code_dir + QStringLiteral("/model/data_model.h")));
    const QString program_state = without_comments(read_text(source_code_dir + QStringLiteral("/model/program_state.h")));
    const QString definition = read_text(source_code_dir + QStringLiteral("/model/definition_globals.h"));
    const QString project = read_text(source_code_dir + QStringLiteral("/model/project_globals.h"));
    std::vector<Home> homes{
        {QStringLiteral("DataModel"), member_names(struct_body(data_model, QStringLiteral("DataModel")))},
        {QStringLiteral("ProgramState"),
         member_names(struct_body(program_state, QStringLiteral("ProgramState")))
             + macro_list_names(definition, QStringLiteral("VELMO_DEFINITION_GLOBALS"))
             + member_names(struct_body(without_comments(definition), QStringLiteral("DefinitionGlobals")))},
        {QStringLiteral("ProjectGlobals"), macro_list_names(project, QStringLiteral("VELMO_PROJECT_GLOBALS"))},
    };
    for (QDirIterator it(source_code_dir, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        const QStringList names = extern_names(without_comments(read_text(path)));
        if (!names.isEmpty())
            homes.push_back({QDir(source_code_dir).relativeFilePath(path), names});
    }
    return homes;
}

QString described(const std::map<QString, QStringList>& twice)
{
    QStringList lines;
    for (const auto& [name, where] : twice)
        lines << name + QStringLiteral(" in ") + where.join(QStringLiteral(" and "));
    return lines.join(QStringLiteral("; "));
}

}  // namespace

TEST(OneHome, NoValueOfTheProjectOrTheProgramStateIsDeclaredTwice)
{
    const std::vector<Home> homes = program_homes();
    ASSERT_GE(homes.size(), 4u);
    // The reading must have found the declarations, or the check below proves nothing.
    EXPECT_TRUE(homes[0].names.contains(QStringLiteral("afgaand_is_in_prim_en_sec_fo")));
    EXPECT_TRUE(homes[0].names.contains(QStringLiteral("zlk_afgaand_r2"))) << "names after a comma";
    EXPECT_TRUE(homes[1].names.contains(QStringLiteral("trafomodule_verbonden_stamvelmo")));
    EXPECT_TRUE(homes[1].names.contains(QStringLiteral("currency_symbol")));
    EXPECT_TRUE(homes[1].names.contains(QStringLiteral("user_velmotypen")));
    EXPECT_TRUE(homes[2].names.contains(QStringLiteral("taal_van_de_file")));
    bool services_found = false;
    for (const Home& home : homes)
        services_found = services_found || (home.names.contains(QStringLiteral("land")) && home.names.contains(QStringLiteral("taal")));
    EXPECT_TRUE(services_found) << "the program-wide variables of the services";

    const std::map<QString, QStringList> twice = second_homes(homes);
    EXPECT_TRUE(twice.empty()) << "declared in two homes: " << described(twice).toStdString();
}

// The check finds a planted second home of each kind, and only it.
TEST(OneHome, APlantedSecondDeclarationIsFound)
{
    struct Plant {
        const char* place;
        const char* text;
        const char* name;
    };
    const Plant plants[] = {
        {"services/planted.h", "namespace velmo::services {\nextern bool GradenCF_is_C;\n}", "GradenCF_is_C"},
        {"services/planted.h", "extern QString currency_symbol;  // a second copy", "currency_symbol"},
        {"zuded/planted.h", "extern std::array<int, 3> afgaand_is_in_prim_en_sec_fo[2];", "afgaand_is_in_prim_en_sec_fo"},
        {"model/planted.h", "struct DataModel {\n    int kept = 0;\n    std::int32_t a = 1, land = 0;\n};", "land"},
        {"model/planted.h", "struct DataModel {\n    void land();\n    using taal = int;\n};", nullptr},
    };
    const std::vector<Home> real = program_homes();
    ASSERT_TRUE(second_homes(real).empty());
    for (const Plant& plant : plants) {
        const QString text = QString::fromLatin1(plant.text);
        std::vector<Home> homes = real;
        const QStringList names = text.contains(QStringLiteral("struct DataModel"))
                                      ? member_names(struct_body(text, QStringLiteral("DataModel")))
                                      : extern_names(without_comments(text));
        homes.push_back({QString::fromLatin1(plant.place), names});
        const std::map<QString, QStringList> twice = second_homes(homes);
        if (plant.name == nullptr) {
            EXPECT_TRUE(twice.empty()) << plant.text << ": " << described(twice).toStdString();
            continue;
        }
        ASSERT_EQ(twice.size(), 1u) << plant.text << ": " << described(twice).toStdString();
        EXPECT_EQ(twice.begin()->first, QString::fromLatin1(plant.name)) << plant.text;
        EXPECT_TRUE(twice.begin()->second.contains(QString::fromLatin1(plant.place))) << plant.text;
    }
}
