#!/usr/bin/env python3
"""Generates the record headers and their field tables from model_records.txt.

    python3 devtools/gen_model_records.py          (run from the repository root)
    python3 devtools/gen_model_records.py --check  (writes nothing; fails when a file differs)

model_records.txt lists, per header, the records in declared order:

    header <file.h>  | what the header holds
    record <name> [partial|untouched] [out_of_line]  | what the record holds
      | a further line of the record's comment (before its first field)
      <field> <type>[<lo>..<hi>]... [= <value> [@<lo>..<hi>], ...]  | comment

Types: Integer, Double, Boolean, Byte, text, string<n> (text cut to n characters) or the
name of a record listed earlier. A full record (no keyword) starts with the given values and
is reset as a whole by a new project; a partial record starts all zero and a new project sets
only the fields that carry a value; an untouched record is never reset.

An out_of_line record declares its default constructor, copy and move constructors and
assignments and destructor, and <file>_fields.cpp defines them "= default": the compiler then
generates and instruments their code once instead of in every unit that copies the record
(for the big records that is most of the sanitizer build's machine code). Such a record is no
aggregate any more, so only records that nothing brace-initialises member by member take it;
every member has an initialiser, so "T{}" and "T x;" start it as before. The copy assignment of
an out_of_line record that holds texts is written out field by field instead: it leaves alone a
text that the target already shares with the source (model/shared_text.h), as a list row read
again from its parameter set does for nearly all of them.

For every header it writes src/model/<file.h> (the structs) and src/model/<file>_fields.cpp
(the field tables and, for partial records, reset_new_project).
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SRC = ROOT / 'src' / 'model'
SCALARS = {'Integer': 'std::int32_t', 'Double': 'double', 'Boolean': 'bool', 'Byte': 'std::uint8_t', 'text': 'QString'}
ZERO = {'Integer': '0', 'Double': '0', 'Boolean': 'false', 'Byte': '0', 'text': None}


def parse(path):
    headers, header, record = [], None, None
    for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
        if not line.strip() or line.startswith('#'):
            continue
        body, _, comment = line.partition('|')
        words, comment = body.split(), comment.strip()
        if not words:
            if record is None or record['fields']:
                sys.exit(f'model_records.txt:{number}: a comment line belongs right after its record line')
            record['doc'].append(comment)
        elif words[0] == 'header':
            header = {'file': words[1], 'doc': comment, 'records': []}
            headers.append(header)
        elif words[0] == 'record':
            flags = words[2:]
            kinds = [w for w in flags if w in ('partial', 'untouched')]
            if len(kinds) > 1 or any(w not in ('partial', 'untouched', 'out_of_line') for w in flags):
                sys.exit(f'model_records.txt:{number}: cannot read "{line}"')
            record = {'name': words[1], 'kind': kinds[0] if kinds else 'full', 'out_of_line': 'out_of_line' in flags,
                      'doc': [comment], 'fields': []}
            header['records'].append(record)
        else:
            m = re.fullmatch(r'\s*(\w+)\s+(\w+(?:<\d+>)?)((?:\[-?\d+\.\.-?\d+\])*)(?:\s*=\s*(.*?))?\s*', body)
            if not m:
                sys.exit(f'model_records.txt:{number}: cannot read "{line}"')
            name, base, dims, value = m.groups()
            dims = [tuple(map(int, d.split('..'))) for d in re.findall(r'\[(-?\d+\.\.-?\d+)\]', dims)]
            values = []
            for part in (value.split(', ') if value else []):
                v, _, rng = part.partition(' @')
                values.append((v.strip(), tuple(map(int, rng.split('..'))) if rng else None))
            record['fields'].append({'name': name, 'base': base, 'dims': dims, 'values': values, 'doc': comment})
    return headers


if sys.argv[1:] not in ([], ['--check']):
    sys.exit('usage: python3 devtools/gen_model_records.py [--check]')
CHECK = sys.argv[1:] == ['--check']
stale = []


def write_if_changed(path, lines):
    """Leaves a file that already says the same untouched, so that a run rebuilds nothing."""
    text = '\n'.join(lines)
    if not path.exists() or path.read_text(encoding='utf-8') != text:
        if CHECK:
            stale.append(path.relative_to(ROOT))
        else:
            path.write_text(text, encoding='utf-8')


def cpp_type(field):
    base = field['base']
    m = re.fullmatch(r'string<(\d+)>', base)
    t = f'ShortText<{m.group(1)}>' if m else SCALARS.get(base, base)
    for lo, hi in reversed(field['dims']):
        t = f'PArray<{t}, {lo}, {hi}>'
    return t


def literal(base, value):
    if base == 'text' or base.startswith('string<'):
        return f'QStringLiteral({value})' if value != '""' else 'QString()'
    if base == 'Double' and re.fullmatch(r'-?\d+', value) and value != '0':
        return value + '.0'
    return value


def member(field, full):
    t, name = cpp_type(field), field['name']
    value = field['values'][0][0] if full and field['values'] and field['values'][0][1] is None else None
    if value is not None and not field['dims']:
        init = f' = {literal(field["base"], value)}'
    elif field['base'] in ('text',) or field['base'].startswith('string<'):
        init = ''
    elif field['dims'] or field['base'] not in ZERO:
        init = '{}'
    else:
        init = f' = {ZERO[field["base"]]}'
    return f'{t} {name}{init};'


def special_members(r):
    """(declaration, definition) of what an out_of_line record declares; the moves keep the
    noexcept of the implicit ones, so containers still move the record instead of copying it."""
    return [(f'{r}()', f'{r}::{r}()'),
            (f'{r}(const {r}&)', f'{r}::{r}(const {r}&)'),
            (f'{r}({r}&&) noexcept', f'{r}::{r}({r}&&) noexcept'),
            (f'{r}& operator=(const {r}&)', f'{r}& {r}::operator=(const {r}&)'),
            (f'{r}& operator=({r}&&) noexcept', f'{r}& {r}::operator=({r}&&) noexcept'),
            (f'~{r}()', f'{r}::~{r}()')]


def carries_text(base):
    """The field's type is a text or a record that holds one, at any depth."""
    if base == 'text' or base.startswith('string<'):
        return True
    record = RECORDS.get(base)
    return record is not None and any(carries_text(f['base']) for f in record['fields'])


def assignments(record, target, source, indent, depth=0):
    """The statements of `target = source` for every field of `record`, texts through
    assign_keeping_shared; a nested record that holds texts is assigned field by field too."""
    lines = []
    for field in record['fields']:
        t, s = target + field['name'], source + field['name']
        if not carries_text(field['base']):
            lines.append(f'{indent}{t} = {s};')
        elif field['base'] not in RECORDS:
            lines.append(f'{indent}assign_keeping_shared({t}, {s});')
        elif not field['dims']:
            lines += assignments(RECORDS[field['base']], t + '.', s + '.', indent, depth)
        else:
            inner = indent
            for lo, hi in field['dims']:
                i = 'ijkl'[depth]
                lines.append(f'{inner}for (int {i} = {lo}; {i} <= {hi}; ++{i}) {{')
                t, s, inner, depth = f'{t}[{i}]', f'{s}[{i}]', inner + '    ', depth + 1
            lines += assignments(RECORDS[field['base']], t + '.', s + '.', inner, depth)
            for _ in field['dims']:
                inner = inner[:-4]
                lines.append(f'{inner}}}')
    return lines


def copy_assignment(record):
    r = record['name']
    return ([f'{r}& {r}::operator=(const {r}& other)', '{']
            + assignments(record, '', 'other.', '    ') + ['    return *this;', '}'])


def write_header(header):
    lines = [f'// {header["doc"]}', '// Generated by devtools/gen_model_records.py from devtools/model_records.txt.', '#pragma once', '']
    records = {r['name'] for r in header['records']}
    fields = [f for r in header['records'] for f in r['fields']]
    project = sorted(f'#include "model/{owner[dep]}"' for dep in {f['base'] for f in fields} - set(SCALARS) - records
                     if not dep.startswith('string<'))
    if any(f['dims'] for f in fields):
        project.append('#include "model/checked_array.h"')
    if any(f['base'].startswith('string<') for f in fields):
        project.append('#include "model/short_text.h"')
    if project:
        lines += project + ['']
    lines += ['#include <QString>', '', '#include <cstdint>', '']
    lines += ['namespace velmo::model {', '']
    for record in header['records']:
        lines += [f'// {doc}' for doc in record['doc']]
        if record['kind'] == 'partial':
            lines.append('// Starts all zero; reset_new_project sets the fields a new project gives a fixed value.')
        elif record['kind'] == 'untouched':
            lines.append('// Starts all zero; a new project leaves it alone.')
        lines.append(f'struct {record["name"]} {{')
        width = max(len(member(f, record['kind'] == 'full')) for f in record['fields'])
        for field in record['fields']:
            text = member(field, record['kind'] == 'full')
            doc = field['doc']
            if len(text) + len(doc) + 8 <= 120 or not doc:
                lines.append(f'    {text:<{width}}' + (f'  // {doc}' if doc else '').rstrip())
            else:
                lines.append(f'    // {doc}')
                lines.append(f'    {text}')
        if record['out_of_line']:
            lines += ['', f'    // Compiled once, in {header["file"][:-2]}_fields.cpp, not in every unit that copies the record.']
            lines += [f'    {declaration};' for declaration, _ in special_members(record['name'])]
        lines += ['};', '']
        if record['kind'] == 'partial':
            lines += [f'void reset_new_project({record["name"]}& record);', '']
    lines += ['}  // namespace velmo::model', '']
    write_if_changed(SRC / header['file'], lines)


def write_fields(header):
    stem = header['file'][:-2]
    lines = ['// Field tables and new-project resets of the records in ' + header['file'] + '.',
             '// Generated by devtools/gen_model_records.py from devtools/model_records.txt.',
             f'#include "model/{header["file"]}"', '', '#include "model/field_table.h"']
    if any(r['out_of_line'] and any(carries_text(f['base']) for f in r['fields']) for r in header['records']):
        lines.append('#include "model/shared_text.h"')
    lines += ['', 'namespace velmo::model {', '']
    for record in header['records']:
        r = record['name']
        if record['out_of_line']:
            field_by_field = any(carries_text(f['base']) for f in record['fields'])
            for _, definition in special_members(r):
                if field_by_field and definition == f'{r}& {r}::operator=(const {r}&)':
                    lines += ['// Field by field, so that a text the target already shares stays as it is.']
                    lines += copy_assignment(record)
                else:
                    lines.append(f'{definition} = default;')
            lines.append('')
        lines.append(f'template <>\nconst RecordDescriptor& describe<{r}>()\n{{')
        lines.append('    static const FieldDescriptor fields[] = {')
        for field in record['fields']:
            lines.append(f'        field<&{r}::{field["name"]}>("{field["name"]}"),')
        lines += ['    };', f'    static const RecordDescriptor descriptor{{"{r}", sizeof({r}), fields}};',
                  '    return descriptor;', '}', '']
        if record['kind'] == 'partial':
            lines.append(f'void reset_new_project({r}& record)\n{{')
            for field in record['fields']:
                for value, rng in field['values']:
                    v = literal(field['base'], value)
                    n = field['name']
                    if not field['dims']:
                        lines.append(f'    record.{n} = {v};')
                    elif len(field['dims']) == 1:
                        lo, hi = rng or field['dims'][0]
                        lines.append(f'    fill_range(record.{n}, {lo}, {hi}, {v});')
                    else:
                        lo, hi = rng or field['dims'][1]
                        lines.append(f'    for (auto& row : record.{n})\n        fill_range(row, {lo}, {hi}, {v});')
            lines += ['}', '']
    lines += ['}  // namespace velmo::model', '']
    write_if_changed(SRC / f'{stem}_fields.cpp', lines)


def write_declarations(headers):
    lines = ['// The field table of every record, for readers, writers and test diffs.',
             '// Generated by devtools/gen_model_records.py from devtools/model_records.txt.',
             '#pragma once', '', '#include "model/field_descriptor.h"', '', 'namespace velmo::model {', '']
    for header in headers:
        lines.append(f'// {header["file"]}')
        for record in header['records']:
            lines.append(f'struct {record["name"]};')
            lines.append(f'template <> const RecordDescriptor& describe<{record["name"]}>();')
        lines.append('')
    lines.append('// Every record that has a field table, in declared order.')
    lines.append('inline constexpr const RecordDescriptor& (*all_record_descriptors[])() = {')
    for header in headers:
        for record in header['records']:
            lines.append(f'    &describe<{record["name"]}>,')
    lines += ['};', '', '}  // namespace velmo::model', '']
    write_if_changed(SRC / 'record_fields.h', lines)


def nested_first(records):
    """Orders records so that each follows the records it embeds, otherwise keeping the list order."""
    names = {r['name'] for r in records}
    done, ordered = set(), []
    def visit(record):
        if record['name'] in done:
            return
        done.add(record['name'])
        for f in record['fields']:
            if f['base'] in names:
                visit(next(r for r in records if r['name'] == f['base']))
        ordered.append(record)
    for r in records:
        visit(r)
    return ordered


headers = parse(ROOT / 'devtools' / 'model_records.txt')
for h in headers:
    h['records'] = nested_first(h['records'])
owner = {r['name']: h['file'] for h in headers for r in h['records']}
RECORDS = {r['name']: r for h in headers for r in h['records']}
for h in headers:
    write_header(h)
    write_fields(h)
write_declarations(headers)
if stale:
    sys.exit('\n'.join(f'{path} is not what devtools/model_records.txt gives: change the list and run '
                       'python3 devtools/gen_model_records.py' for path in stale))
