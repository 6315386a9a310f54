#!/usr/bin/env python3
"""A circuit panel's control list and lookup, made from its Designer description at build time.

    gen_panel_controls.py <panel.ui> <Enum> <Panel> <panel header> <out header> <out source>

The header holds `enum class <Enum>`, one enumerator per named control of the description (the
panel itself left out), in the description's order, and `<panel>_controls`, all of them; the
source defines `<Panel>::control`, which returns the panel's control of an enumerator. A host names a control it leaves out by its
enumerator, so a control renamed or removed in the description no longer compiles there. The
files are written only when their text changes, so that an edit elsewhere in the description
rebuilds nothing that includes them.
"""
import os
import sys
import xml.etree.ElementTree as ElementTree


def control_names(ui_path):
    root = ElementTree.parse(ui_path).getroot().find('widget')
    if root is None:
        raise SystemExit(f'{ui_path}: no widget')
    names = [w.get('name') for w in root.iter('widget') if w is not root and w.get('name')]
    seen = set()
    for name in names:
        if name in seen:
            raise SystemExit(f'{ui_path}: two controls named {name}')
        seen.add(name)
    return names


def write_if_changed(path, text):
    try:
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def main(argv):
    if len(argv) != 7:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    ui_path, enum, panel, panel_header, out_header, out_source = argv[1:]
    names = control_names(ui_path)
    made = f'// Made from {os.path.basename(ui_path)} by devtools/gen_panel_controls.py at build time; do not edit.\n'
    lines = [f'    {name},' for name in names]
    every = [f'    {enum}::{name},' for name in names]
    header = (f'#pragma once\n{made}#include <array>\n\nnamespace velmo::dialogs {{\n\n'
              f'// The controls of the panel\'s description, by their names.\nenum class {enum} {{\n'
              + '\n'.join(lines) + '\n};\n\n'
              f'// Every control of the description, in its order.\n'
              f'inline constexpr std::array<{enum}, {len(names)}> {os.path.splitext(os.path.basename(ui_path))[0]}_controls{{\n'
              + '\n'.join(every) + '\n};\n\n} // namespace velmo::dialogs\n')
    cases = [f'    case {enum}::{name}: return ui_.{name};' for name in names]
    source = (f'{made}#include "{panel_header}"\n\nnamespace velmo::dialogs {{\n\n'
              f'QWidget *{panel}::control({enum} c)\n{{\n    switch (c) {{\n' + '\n'.join(cases)
              + '\n    }\n    return nullptr;\n}\n\n} // namespace velmo::dialogs\n')
    write_if_changed(out_header, header)
    write_if_changed(out_source, source)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
