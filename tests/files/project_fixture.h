#pragma once
// A New project from the shipped data, made once per test program; each test starts from a
// fresh New and writes into its own temporary folder.
#include "model/calculator_state.h"
#include "model/data_folders.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/initialize_variables.h"
#include "model/list_table.h"
#include "model/notice_flags.h"
#include "model/project_globals.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "services/language.h"
#include "services/note_pads.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velmo::files {

class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start_project());
        services::clear_notitieblok1();
        services::clear_notitieblok2();
        model::reset_notice_flags();
        ASSERT_TRUE(folder.isValid());
        name = folder.filePath(QStringLiteral("project"));
    }

    // The project each test starts from: a real New. Fixtures whose tests need only the state a
    // New gives start from the kept New put back (support/kept_new_project.h).
    virtual bool start_project() { return test::make_shipped_new_project(); }

    static QByteArray bytes_of(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    QString name;  // folder and project name without extension
};

// Opens and saves projects as the program does: the project's folder is the test's, and Save
// writes the build of a current file, which needs none of the corrections of older builds.
class ProjectOpenTest : public ProjectFileTest {
protected:
    void SetUp() override
    {
        ProjectFileTest::SetUp();
        services::projekt_filepath = folder.path();
        services::projekt_filenaam = QStringLiteral("noname");
        program_build = services::versie_string;
        program_version = services::versie_nummer;
        services::versie_string = QStringLiteral("7.6.1-64");
        services::versie_nummer = 761;
    }
    void TearDown() override
    {
        services::versie_string = program_build;
        services::versie_nummer = program_version;
    }
    QString program_build;
    int program_version = 0;
};

}  // namespace velmo::files
