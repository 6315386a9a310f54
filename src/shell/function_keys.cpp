#include "shell/function_keys.h"

namespace velmo::shell {

std::vector<GlobalCommand> global_function_keys(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool ctrl = held == Qt::ControlModifier;
    const bool alt = held == Qt::AltModifier;
    std::vector<GlobalCommand> commands;
    if (ctrl && key == Qt::Key_1)
        commands.push_back(GlobalCommand::NotePad1);
    if (ctrl && key == Qt::Key_2)
        commands.push_back(GlobalCommand::NotePad2);
    if (alt && (key == Qt::Key_F4 || key == Qt::Key_X))
        commands.push_back(GlobalCommand::Exit);
    if (ctrl && key == Qt::Key_H)
        commands.push_back(GlobalCommand::Hints);
    if (ctrl && key == Qt::Key_N)
        commands.push_back(GlobalCommand::New);
    if (key == Qt::Key_F12 && held != Qt::ShiftModifier && !alt && !ctrl)
        commands.push_back(GlobalCommand::SaveAs);
    if (ctrl && key == Qt::Key_O)
        commands.push_back(GlobalCommand::Open);
    if (ctrl && key == Qt::Key_P)
        commands.push_back(GlobalCommand::Print);
    if (ctrl && key == Qt::Key_S)
        commands.push_back(GlobalCommand::Save);
    return commands;
}

bool replaces_project(GlobalCommand command)
{
    return command == GlobalCommand::New || command == GlobalCommand::Open || command == GlobalCommand::Exit;
}

} // namespace velmo::shell
