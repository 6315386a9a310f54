#pragma once
// A widget application on the offscreen platform with a New of the shipped data, for the
// benchmarks that build windows; they draw nothing.
#include "bench_new_project.h"

#include <QApplication>
#include <QTemporaryDir>

namespace velmo::bench {

struct WidgetProject {
    WidgetProject() : app((qputenv("QT_QPA_PLATFORM", "offscreen"), argc), argv)
    {
        ok = make_shipped_new_project(settings.path());
    }
    int argc = 1;
    char name[6] = "bench";
    char *argv[2] = {name, nullptr};
    QApplication app;
    QTemporaryDir settings;
    bool ok = false;
};

} // namespace velmo::bench
