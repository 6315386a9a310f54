#!/usr/bin/env python3
"""Writes the Designer descriptions of the specification sheet editors (velmou56_form,
velmou57_form, velmou58_form) from the group tables below: per group its rows of a label,
fields and a unit. Run from the repository: devtools/spec_editor_forms.py"""
from xml.sax.saxutils import escape

def s(t): return escape(t, {'"': '&quot;'})

class W:
    def __init__(self): self.out = []
    def add(self, ind, text): self.out.append(' ' * ind + text)

def label(w, ind, name, text, row, col, colspan=1, right=False):
    span = f' colspan="{colspan}"' if colspan > 1 else ''
    w.add(ind, f'<item row="{row}" column="{col}"{span}>')
    w.add(ind + 1, f'<widget class="QLabel" name="{name}">')
    w.add(ind + 2, f'<property name="text"><string>{s(text)}</string></property>')
    w.add(ind + 1, '</widget>')
    w.add(ind, '</item>')

def edit(w, ind, name, hint, row, col, colspan=1, width=None, head=False):
    span = f' colspan="{colspan}"' if colspan > 1 else ''
    w.add(ind, f'<item row="{row}" column="{col}"{span}>')
    w.add(ind + 1, f'<widget class="QLineEdit" name="{name}">')
    if width and width < 0:  # a field that must keep room for its text
        w.add(ind + 2, f'<property name="minimumWidth"><number>{-width}</number></property>')
    elif width:
        w.add(ind + 2, f'<property name="maximumWidth"><number>{width}</number></property>')
    elif not head:
        w.add(ind + 2, '<property name="minimumWidth"><number>150</number></property>')
    if hint:
        w.add(ind + 2, f'<property name="toolTip"><string>{s(hint)}</string></property>')
    w.add(ind + 1, '</widget>')
    w.add(ind, '</item>')

def group(w, ind, name, title, rows, cols):
    """rows: list of (label_name, caption, fields, unit); fields: list of (name, hint, width)."""
    w.add(ind, '<item>')
    w.add(ind + 1, f'<widget class="QGroupBox" name="{name}">')
    w.add(ind + 2, f'<property name="title"><string>{s(title)}</string></property>')
    # The fields' columns take the room; labels and units keep their text's width.
    stretch = ','.join(['0'] + ['1'] * cols + ['0'])
    w.add(ind + 2, f'<layout class="QGridLayout" name="layout_{name}" columnstretch="{stretch}">')
    w.add(ind + 3, '<property name="horizontalSpacing"><number>6</number></property>')
    w.add(ind + 3, '<property name="verticalSpacing"><number>4</number></property>')
    for r, (lname, caption, fields, unit) in enumerate(rows):
        if lname:
            label(w, ind + 3, lname, caption, r, 0)
        col = 1
        for i, f in enumerate(fields):
            fname, hint, width = (f + (None, None))[:3] if isinstance(f, tuple) else (f, None, None)
            if fname.startswith('CB_'):
                w.add(ind + 3, f'<item row="{r}" column="{col}">')
                w.add(ind + 4, f'<widget class="QCheckBox" name="{fname}">')
                w.add(ind + 5, f'<property name="text"><string>contractor</string></property>')
                w.add(ind + 4, '</widget>')
                w.add(ind + 3, '</item>')
                col += 1
                continue
            if fname.startswith('L_'):
                label(w, ind + 3, fname, hint, r, col)
                col += 1
                continue
            if fname.startswith('B_'):
                w.add(ind + 3, f'<item row="{r}" column="{col}">')
                w.add(ind + 4, f'<widget class="QPushButton" name="{fname}">')
                w.add(ind + 5, f'<property name="text"><string>{s(hint)}</string></property>')
                w.add(ind + 4, '</widget>')
                w.add(ind + 3, '</item>')
                col += 1
                continue
            span = cols - len(fields) + 1 if (i == len(fields) - 1 and len(fields) < cols) else 1
            edit(w, ind + 3, fname, hint, r, col, span, width)
            col += span
        if unit:
            label(w, ind + 3, unit[0], unit[1], r, cols + 1)
    w.add(ind + 2, '</layout>')
    w.add(ind + 1, '</widget>')
    w.add(ind, '</item>')

def column(w, ind, name, groups):
    w.add(ind, '<item>')
    w.add(ind + 1, f'<layout class="QVBoxLayout" name="layout_{name}">')
    for g in groups:
        group(w, ind + 2, *g)
    w.add(ind + 2, f'<item><spacer name="spacer_{name}"><property name="orientation"><enum>Qt::Vertical</enum></property></spacer></item>')
    w.add(ind + 1, '</layout>')
    w.add(ind, '</item>')

def form(cls, title, head_rows, left, right, path):
    w = W()
    w.add(0, '<?xml version="1.0" encoding="UTF-8"?>')
    w.add(0, '<ui version="4.0">')
    w.add(1, f'<class>{cls}</class>')
    w.add(1, f'<widget class="QDialog" name="{cls}">')
    w.add(2, f'<property name="windowTitle"><string>{s(title)}</string></property>')
    w.add(2, '<layout class="QVBoxLayout" name="layout_form">')
    for m in ('left', 'top', 'right', 'bottom'):
        w.add(3, f'<property name="{m}Margin"><number>10</number></property>')
    # head
    w.add(3, '<item>')
    w.add(4, '<layout class="QGridLayout" name="layout_head">')
    for r, (lname, caption, fname, width) in enumerate(head_rows):
        label(w, 5, lname, caption, r, 0)
        edit(w, 5, fname, None, r, 1, 1, width, head=True)
    w.add(4, '</layout>')
    w.add(3, '</item>')
    # body: buttons at the left, then the two columns
    w.add(3, '<item>')
    w.add(4, '<layout class="QHBoxLayout" name="layout_body" stretch="0,1,1">')
    w.add(5, '<item>')
    w.add(6, '<layout class="QVBoxLayout" name="layout_buttons">')
    for name, caption in (('B_delete', 'Delete spec'), ('B_copy', 'Copy from'), ('B_cancel', 'Cancel'), ('B_close', 'Close')):
        w.add(7, '<item>')
        w.add(8, f'<widget class="QPushButton" name="{name}">')
        w.add(9, f'<property name="text"><string>{caption}</string></property>')
        if name == 'B_close':
            w.add(9, '<property name="default"><bool>true</bool></property>')
        w.add(8, '</widget>')
        w.add(7, '</item>')
    w.add(7, '<item><spacer name="spacer_buttons"><property name="orientation"><enum>Qt::Vertical</enum></property></spacer></item>')
    w.add(6, '</layout>')
    w.add(5, '</item>')
    column(w, 5, 'left', left)
    column(w, 5, 'right', right)
    w.add(4, '</layout>')
    w.add(3, '</item>')
    w.add(3, '<item>')
    w.add(4, '<widget class="QLabel" name="L_dubbelklik">')
    w.add(5, '<property name="text"><string>double click fields for choosing values</string></property>')
    w.add(4, '</widget>')
    w.add(3, '</item>')
    w.add(2, '</layout>')
    w.add(1, '</widget>')
    w.add(1, '<resources/>')
    w.add(1, '<connections/>')
    w.add(0, '</ui>')
    text = '\n'.join(l for l in w.out if l.strip()) + '\n'
    open(path, 'w', encoding='utf-8').write(text)

U = lambda name, text: (name, text)
# ---------------------------------------------------------------- instrument sheet
IP_HINT = 'in switchboard IP23'
ATEX = '0, 1, 2 or  deviant  area'
form('velmou56_form', 'Instrument specification',
     [('L_tagnumber', 'Tagnumber', 'E_tagnumber', 220), ('L_omschrijving', 'Description', 'E_omschrijving', None),
      ('L_kast', 'Switchboard', 'E_kast', 220), ('L_analogdigital', 'Analog/digital', 'E_analogdigital', 220),
      ('L_idem', 'Identical for', 'E_idem', None)],
     [('GB_general', 'General', [
         ('L_manufacturer', 'Manufacturer/type', ['E_manufacturer'], None),
         ('L_location', 'Location', ['E_location'], None),
         ('L_function', 'Function', [('E_function', 'control buffer sludge pump')], None),
         ('L_principle', 'Measurement principle', [('E_principle', 'pressure cell, elektro magnetic flow, electrode conductivity')], None),
         ('L_range', 'Measuring range', [('E_range1', 'min/nom/max ', -110), ('L_range_open', '[ '), ('E_range2', '[ m3/h, l/min]')], U('L_range_unit', ' ]  ')),
         ('L_atex', 'EX zone/Protection/Temp class', [('E_Atex_zone', ATEX, 60), ('E_Atex_schutz', ATEX, 60), ('E_Atex_temp', ATEX)], None),
         ('L_sil', 'SIL   ', [('E_sil', '0, 1 or 2', 60)], None),
         ('L_temp_general', 'Temp. ambient (min/nom/max)', [('E_temp_general', '-10/12/40')], U('L_temp_general_unit', '[°C]')),
         ('L_accuracy', 'Accuracy', ['E_accuracy'], U('L_accuracy_unit', '%   ')),
         ('L_remark_general', 'Remark', ['E_remark_general1'], None),
         (None, '', ['E_remark_general2'], None)], 3),
      ('GB_sensor', 'Sensor', [
         ('L_material_processside', 'Material proces side', [('E_material_processside', 'SS (stainless steel)/ keramic/PTFE')], None),
         ('L_material_house', 'Material housing', [('E_material_house', 'synthetic/SS/Aluminum')], None),
         ('L_process_mounting', 'Process mounting', [('E_process_mounting', 'G"/M12/SS  bar/ANSI flange')], None),
         ('L_IP_sensor', 'IP value', [('E_IP_sensor', IP_HINT)], U('L_IP_sensor_unit', 'IP   ')),
         ('L_zuded', 'Zuded connection', [('E_zuded', 'zuded gland/M12 connector')], None),
         ('L_osb', 'Overvoltage protection', ['E_osb'], None),
         ('L_remark_sensor', 'Remark', ['E_remark_sensor1'], None),
         (None, '', ['E_remark_sensor2'], None)], 3)],
     [('GB_process', 'Process data', [
         ('L_medium', 'Medium', [('E_medium', 'water, % sludge, acid, lye')], None),
         ('L_temp', 'Temperature  (min/nom/max)', ['E_temp'], U('L_temp_unit', '[°C]')),
         ('L_pressure', 'Pressure (min/nom/max)', [('E_pressure', '90/100/110')], U('L_pressure_unit', '[kPa]')),
         ('L_acid', 'Acid concentration', ['E_acid'], U('L_acid_unit', 'pH')),
         ('L_Conductivity', 'Conductivity', [('E_Conductivity', 'Drinking water 0.005 – 0.05 S/m')], U('L_Conductivity_unit', '[S/cm]')),
         ('L_flow', 'Flow', [('E_flow', ' m3/h, l/min')], None),
         ('L_remark_process', 'Remark', ['E_remark_process'], None)], 1),
      ('GB_transmitter', 'Transmitter', [
         ('L_location_transmitter', 'Location', [('E_location_transmitter', 'in sensor/local next to sensor/ in switchboard')], None),
         ('L_display', 'Display', [('E_display', 'yes/no/analog/digital/graphical')], None),
         ('L_powersupply', 'Power supply', [('E_powersupply', '2-wire, 24 DC, 24 AC, 230 VAC')], None),
         ('L_outputsignal', 'Outputsignal', [('E_outputsignal1', '4-20mA/potential free contact'), ('E_outputsignal2', 'mA, NO/NC switch', 60)], None),
         ('L_IP_transmitter', 'IP value', [('E_IP_transmitter', IP_HINT)], U('L_IP_transmitter_unit', 'IP   ')),
         ('L_malfunction', 'Malfunction notification', [('E_malfunction', '<3 mA, >21 mA / contact output')], None),
         ('L_calibrated', 'Calibration', [('E_calibrated', 'by factory/on site')], None),
         ('L_remark_transmitter', 'Remark', ['E_remark_transmitter1'], None),
         (None, '', ['E_remark_transmitter2'], None)], 2)],
     'src/list/ui/velmou56_form.ui')

# ---------------------------------------------------------------- control sheet
START = 'the fysical behaviour with which the consumer should start running in automatic control '
CMP = 'enter the type of logical treatment, e.g. > or < etc.'
LVL = 'HH or H or LL etc'
INSTR = 'the entity on with the engine should stop immediately'
SIL = 'enter the SIL level needed'
MOTOR = 'the consumer should stop when the noted consumer here has stopped'
DELAY = 'uses this field when the engine should run after the on /of control has changed status'
def cond(name, lhint=START):
    return [(name, lhint), (name + '_gd1', CMP, 50), (name + '_gd2', LVL, 60)]
def inter(name):
    return cond(name, INSTR) + [(name + '_sil', SIL, 40)]
form('velmou57_form', 'Process control narrative',
     [('L_tagnumber', 'Tagnumber', 'E_tagnumber', 220), ('L_omschrijving', 'Description', 'E_omschrijving', None),
      ('L_switchboard', 'Switchboard', 'E_switchboard', 220), ('L_circuit', 'Type', 'E_circuit', 220)],
     [('GB_general', 'General', [
         ('L_function', 'Function', ['E_function1'], None), (None, '', ['E_function2'], None),
         ('L_togethter_with', 'Runs together with', ['E_togethter_with'], None)], 1),
      ('GB_switch', 'Switch on/off', [
         ('L_switchon', 'switch on/open', cond('E_switchon1'), None), (None, '', cond('E_switchon2'), None), (None, '', cond('E_switchon3'), None),
         ('L_switchoff', 'Switch off/close', cond('E_switchoff1'), None), (None, '', cond('E_switchoff2'), None), (None, '', cond('E_switchoff3'), None),
         ('L_naloop_start', 'Delay at startconditions', [('E_naloop_start', DELAY)], None),
         ('L_naloop_stop', 'Delay at stopconditions', [('E_naloop_stop', DELAY)], None),
         ('L_remark_switch', 'Remark', ['E_remark1_switch'], None), (None, '', ['E_remark2_switch'], None)], 3),
      ('GB_software', 'Software interlock', [
         ('L_instrument_software', 'instrument 1', inter('E_instrument1_software'), None),
         ('L_instrument2_software', 'instrument 2', inter('E_instrument2_software'), None),
         ('L_instrument3_software', 'instrument 3', inter('E_instrument3_software'), None),
         ('L_instrument4_software', 'instrument 4', inter('E_instrument4_software'), None),
         ('L_motor_software', 'on running of motor:', [('E_motor1_software', MOTOR)], None), (None, '', [('E_motor2_software', MOTOR)], None),
         ('L_remark_software', 'Remark', ['E_remark1_software'], None), (None, '', ['E_remark2_software'], None)], 4)],
     [('GB_operation', 'Operation', [
         ('L_operation_local', 'local', [('E_operation_local', 'the switch next to the motor')], None),
         ('L_operation_switchboard', 'on switchboard', [('E_operation_switchboard', 'the switches or pushbuttons on the electrical panel')], None),
         ('L_operation_scada', 'on Scada', [('E_operation_scada', 'the operator controls on the touch panel (MMI) or SCADA')], None),
         ('L_operation_remark', 'Remark', ['E_operation_remark'], None)], 1),
      ('GB_control', 'Control', [
         ('L_setpoint', 'Setpoint', [('E_setpoint', 'setpoint of the PID controller, in fysical entity and value')], None),
         ('L_measurement', 'measurement', [('E_measurement', 'measured value')], None),
         ('L_remark_control', 'Remark', ['E_remark1_control'], None), (None, '', ['E_remark2_control'], None)], 1),
      ('GB_alarm', 'Alarm', [
         ('L_alarm1', 'alarm 1', ['E_alarm11', ('E_alarm12', CMP, 50), ('E_alarm13', LVL, 60)], None),
         ('L_alarm2', 'alarm 2', ['E_alarm21', ('E_alarm22', CMP, 50), ('E_alarm23', LVL, 60)], None),
         ('L_alarm3', 'alarm 3', ['E_alarm31', ('E_alarm32', CMP, 50), ('E_alarm33', LVL, 60)], None),
         ('L_alarm4', 'alarm 4', ['E_alarm41', ('E_alarm42', CMP, 50), ('E_alarm43', 'the fysical entity such as level [m], flow [m3/h, pressure [kPa]', 60)], None)], 3),
      ('GB_hardware', 'Hardware interlock', [
         ('L_instrument_hardware', 'Instrument 1', inter('E_instrument1_hardware'), None),
         ('L_instrument2_hardware', 'Instrument 2', inter('E_instrument2_hardware'), None),
         ('L_instrument3_hardware', 'Instrument 3', inter('E_instrument3_hardware'), None),
         ('L_instrument4_hardware', 'Instrument 4', inter('E_instrument4_hardware'), None),
         ('L_motor_hardware', 'on running of motor:', [('E_motor1_hardware', MOTOR)], None), (None, '', [('E_motor2_hardware', MOTOR)], None),
         ('L_remark_hardware', 'Remark', ['E_remark1_hardware'], None), (None, '', ['E_remark2_hardware'], None)], 4)],
     'src/list/ui/velmou57_form.ui')

# ---------------------------------------------------------------- switchboard sheet
def doc(lname, caption, edit_name, cb):
    return (lname, caption, [edit_name, cb], None)
form('velmou58_form', 'Specification switchboard',
     [('L_tagnumber', 'Panel code (tagnumber)', 'E_tagnumber', 220), ('L_omschrijving', 'Description', 'E_omschrijving', None),
      ('L_idem', 'Identical for', 'E_idem', None)],
     [('GB_general', 'General', [
         ('L_function', 'Function', ['E_function'], None), ('L_manufacturer', 'Manufacturer', ['E_manufacturer'], None),
         ('L_remark1', 'Scope', ['E_remark1'], None), ('L_remark2', 'Remark', ['E_remark2'], None)], 2),
      ('GB_construction', 'Construction', [
         ('L_build', 'build type', ['E_build', ('B_show_bouwvormen', '__|__')], None),
         ('L_Positie', 'Positie', ['E_Positie'], None), ('L_material', 'Material', ['E_material'], None),
         ('L_materialbase', 'Material base', ['E_materialbase'], None), ('L_color', 'Color panels', ['E_color'], None),
         ('L_colorbase', 'Color base', ['E_colorbase'], None),
         ('L_tempambient', 'Outside temperatur max', ['E_tempambient'], U('L_tempambient_unit', '[°C]')),
         ('L_tempinside', 'Inside temperature max', ['E_tempinside'], U('L_tempinside_unit', '[°C]')),
         ('L_protection', 'Protection', ['E_protection'], U('L_protection_unit', 'IP  ')),
         ('L_protectioninside', 'Protection with open doors', ['E_protectioninside'], U('L_protectioninside_unit', 'IP  ')),
         ('L_dimensions', 'Dimensions (H x W x D)', ['E_dimensions'], U('L_dimensions_unit', '[mm]')),
         ('L_heightbase', 'Height base', ['E_heightbase'], U('L_heightbase_unit', '[mm]')),
         ('L_ventilation', 'Ventilation/Cooling system', ['E_ventilation'], None),
         ('L_anticondens', 'Anti condens', ['E_anticondens'], None), ('L_airfilter', 'Air filters', ['E_airfilter'], None),
         ('L_cableentry', 'Zuded entry location', ['E_cableentry'], None), ('L_doorlock', 'Door lock type', ['E_doorlock'], None)], 2),
      ('GB_extra', "Extra's", [
         ('L_extra', 'extra ', ['E_extra1'], None), (None, '', ['E_extra2'], None),
         ('L_koppelveld', 'Couple field', ['E_koppelveld'], None), ('L_emergency', 'Emergency generator', ['E_emergency'], None)], 1)],
     [('GB_coding', 'Coding', [
         ('L_drawer_code', 'Front', ['E_drawer_code'], None), ('L_wires', 'wires', ['E_wires'], None),
         ('L_components', 'Component', ['E_components'], None)], 1),
      ('GB_busbar', 'Busbar', [
         ('L_busbar_type', 'Type', ['E_busbar_type'], None),
         ('L_voltage', 'Voltage', ['E_voltage'], U('L_voltage_unit', '[VAC]')),
         ('L_current', 'Design current', ['E_current'], U('L_current_unit', '[A]')),
         ('L_IK', 'Short circuit current >1 sec', ['E_IK'], U('L_IK_unit', '[kAeff,1sec]')),
         ('L_IK2', 'Short circuit <1 sec', ['E_IK2'], U('L_IK2_unit', '[kAtop]')),
         ('L_Tsystem', 'Voltage system', ['E_Tsystem'], None)], 1),
      ('GB_wiring', 'Wiring', [
         ('L_schemesnr', "Scheme's number/version", ['E_schemesnr'], None),
         ('L_consumers', 'Consumers- and instr. list', ['E_consumers'], None)], 1),
      ('GB_offgoing', 'Offgoing fields', [
         ('L_drawertype', 'Compartment type', ['E_drawertype'], None), ('L_switch', 'Switch type', ['E_switch'], None),
         ('L_Ameter', 'A-meter', ['E_Ameter'], None), ('L_signallamp', 'Signal lamps', ['E_signallamp'], None),
         ('L_VSD', 'Variable speed drive', ['E_VSD'], None)], 1),
      ('GB_documents', 'Design document ', [
         doc('L_doc_e', "electrical scheme's", 'E_doc_e', 'CB_doc_e'), doc('L_doc_front', 'Front view', 'E_doc_front', 'CB_doc_front'),
         doc('L_doc_comp', 'Components list', 'E_doc_comp', 'CB_doc_comp'), doc('L_calc_vent', 'Ventilation calculation', 'E_calc_vent', 'CB_calc_vent')], 2),
      ('GB_mains', 'Mains', [
         ('L_mains_switch', 'Switch type', ['E_mains_switch'], None), ('L_kwh', 'kWh meter', ['E_kwh'], None),
         ('L_OSB', 'Over voltage protection', ['E_OSB'], None), ('L_aardfout', 'Earth fault protection', ['E_aardfout'], None)], 1)],
     'src/list/ui/velmou58_form.ui')
