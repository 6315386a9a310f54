# One module = one folder under src/. Its *.cpp files form the library velmo_<name>
# (QtCore, plus the non-GUI Qt modules named after QT); the files of its ui/ subfolder form velmo_<name>_ui (Qt Widgets),
# its windows described by Qt Designer files (*.ui) that AUTOUIC compiles.
# Sources are globbed so that adding a file needs no edit here.
#
# A library sees the headers of its own module and of the modules it may call, no others: its
# include folder in the build tree holds links to just those module folders, and a core
# library's links leave out their ui/ folders. An #include that runs up the layers, or from a
# core library into a window, then fails to compile ("No such file or directory").
set(VELMO_HEADER_VIEWS ${CMAKE_BINARY_DIR}/module_headers)

# <views>/core_of/<module>: the module's folder without ui/, one link per entry. The glob is
# made again whenever a module's own CONFIGURE_DEPENDS glob sees a header added or removed.
function(velmo_core_headers module)
  set(src ${CMAKE_SOURCE_DIR}/src/${module})
  set(copy ${VELMO_HEADER_VIEWS}/core_of/${module})
  file(REMOVE_RECURSE ${copy})
  if(NOT IS_DIRECTORY ${src})
    return()
  endif()
  file(MAKE_DIRECTORY ${copy})
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${src} ${src}/*)
  list(REMOVE_ITEM entries ui)
  foreach(entry ${entries})
    file(CREATE_LINK ${src}/${entry} ${copy}/${entry} SYMBOLIC)
  endforeach()
endfunction()

# <views>/<kind>/<target>/<module> for the module and the modules it may call; kind is core
# (links to the ui-less copies) or ui (links to the whole module folders).
function(velmo_header_view target kind)
  set(view ${VELMO_HEADER_VIEWS}/${kind}/${target})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(module ${ARGN})
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${module})
      continue()
    endif()
    if(kind STREQUAL "core")
      set(linked ${VELMO_HEADER_VIEWS}/core_of/${module})
    else()
      set(linked ${CMAKE_SOURCE_DIR}/src/${module})
    endif()
    file(CREATE_LINK ${linked} ${view}/${module} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${view})
endfunction()

# Our own targets (libraries, program, tests, benchmarks, developer commands) turn warnings into
# errors; generated Qt resource targets and third-party code are not ours.
function(velmo_strict target)
  if(VELMO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

set(VELMO_PCH_CORE <QString> <QStringList> <QList> <QHash> <QVector> <QDebug> <cmath> <vector> <string> <memory>)
# The widget PCH names the common widgets only: the whole QtWidgets module makes a
# precompiled header so large that loading it costs more than it saves.
set(VELMO_PCH_UI ${VELMO_PCH_CORE} <QWidget> <QDialog> <QLabel> <QPushButton> <QLineEdit> <QComboBox>)

# One precompiled header per kind (core libraries, widget libraries, tests), built by the first
# target of that kind and reused by the others: building it costs as much as a unity batch.
function(velmo_precompile target kind)
  get_property(first GLOBAL PROPERTY ${kind})
  if(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY ${kind} ${target})
  endif()
endfunction()

# The sanitizer test tree links its libraries as shared objects: each of the hundred test
# executables then holds its own tests only. Linked statically, every one carried an
# instrumented copy of most of the program (20 GB of executables in all, and the link time).
# The Release program stays one static whole.
if(VELMO_SANITIZE)
  set(VELMO_LIBRARY_KIND SHARED)
else()
  set(VELMO_LIBRARY_KIND STATIC)
endif()

# A shared library gets no <target>_EXPORTS define: it would differ per library and void the
# shared precompiled header, and nothing is exported by macro (every symbol is visible).
function(velmo_library target)
  add_library(${target} ${VELMO_LIBRARY_KIND} ${ARGN})
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

function(velmo_module name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;QT" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  set_property(GLOBAL APPEND PROPERTY VELMO_MODULES ${name})
  velmo_core_headers(${name})
  file(GLOB core_sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
  # Subfolders other than ui/ belong to the core library (files/older/, say).
  file(GLOB_RECURSE nested_sources CONFIGURE_DEPENDS ${dir}/*/*.cpp ${dir}/*/*.h)
  list(FILTER nested_sources EXCLUDE REGEX "/${name}/ui/")
  list(APPEND core_sources ${nested_sources})
  file(GLOB_RECURSE ui_sources CONFIGURE_DEPENDS ${dir}/ui/*.cpp ${dir}/ui/*.h ${dir}/ui/*.qrc ${dir}/ui/*.ui)
  list(FILTER core_sources EXCLUDE REGEX "/main\\.cpp$")
  set(core_cpp ${core_sources})
  list(FILTER core_cpp INCLUDE REGEX "\\.cpp$")
  if(core_cpp)
    velmo_library(velmo_${name} ${core_sources})
    velmo_header_view(velmo_${name} core ${name} ${ARG_DEPENDS})
    target_link_libraries(velmo_${name} PUBLIC Qt6::Core)
    foreach(component ${ARG_QT})
      target_link_libraries(velmo_${name} PUBLIC Qt6::${component})
    endforeach()
    foreach(dep ${ARG_DEPENDS})
      if(TARGET velmo_${dep})
        target_link_libraries(velmo_${name} PUBLIC velmo_${dep})
      endif()
    endforeach()
    # All calculation libraries alike: they share one precompiled header.
    if(VELMO_SANITIZE AND VELMO_CORE_OPTIMIZE)
      target_compile_options(velmo_${name} PRIVATE ${VELMO_CORE_OPTIMIZE})
    endif()
    velmo_precompile(velmo_${name} VELMO_PCH_CORE_TARGET ${VELMO_PCH_CORE})
    velmo_strict(velmo_${name})
    set_property(GLOBAL APPEND PROPERTY VELMO_LIBRARIES velmo_${name})
  endif()
  set(ui_cpp ${ui_sources})
  list(FILTER ui_cpp INCLUDE REGEX "\\.cpp$")
  if(ui_cpp)
    velmo_library(velmo_${name}_ui ${ui_sources})
    velmo_header_view(velmo_${name}_ui ui ${name} ${ARG_DEPENDS})
    # The generated form descriptions are seen by the modules above too: a window that places a
    # shared panel (dialogs/ui/panels) reaches the panel's controls through its description.
    target_include_directories(velmo_${name}_ui PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/velmo_${name}_ui_autogen/include)
    target_link_libraries(velmo_${name}_ui PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::Network Qt6::Charts Qt6::Concurrent)
    if(TARGET velmo_${name})
      target_link_libraries(velmo_${name}_ui PUBLIC velmo_${name})
    endif()
    foreach(dep ${ARG_DEPENDS})
      foreach(t velmo_${dep} velmo_${dep}_ui)
        if(TARGET ${t})
          target_link_libraries(velmo_${name}_ui PUBLIC ${t})
        endif()
      endforeach()
    endforeach()
    velmo_precompile(velmo_${name}_ui VELMO_PCH_UI_TARGET ${VELMO_PCH_UI})
    velmo_strict(velmo_${name}_ui)
    set_property(GLOBAL APPEND PROPERTY VELMO_LIBRARIES velmo_${name}_ui)
  endif()
  velmo_message_table(${name})
endfunction()

# The control lists and `control()` lookups of the circuit panels in `folder` of `target`'s
# module, made from each panel's description by devtools/gen_panel_controls.py; after the folder,
# each panel as its file name, its control enum and its class. The made files sit in the build
# tree under the module path, so that they are included as "<folder>/<panel>_controls.h".
function(velmo_panel_controls target folder)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_panel_controls)
  set(generator ${PROJECT_SOURCE_DIR}/devtools/gen_panel_controls.py)
  set(panels ${ARGN})
  while(panels)
    list(POP_FRONT panels panel enum class)
    set(ui ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${panel}.ui)
    set(header ${out}/${folder}/${panel}_controls.h)
    set(source ${out}/${folder}/${panel}_controls.cpp)
    add_custom_command(OUTPUT ${header} ${source}
                       COMMAND ${Python3_EXECUTABLE} ${generator} ${ui} ${enum} ${class} ${folder}/${panel}.h ${header} ${source}
                       DEPENDS ${ui} ${generator}
                       COMMENT "Panel controls of ${panel}.ui" VERBATIM)
    target_sources(${target} PRIVATE ${header} ${source})
  endwhile()
  target_include_directories(${target} PUBLIC ${out})
endfunction()

# The area's message table, compiled in as ":/messages/<area>.tsv". The resource's object file
# travels with the library to every program and test that links it, which registers it.
function(velmo_message_table name)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  file(GLOB table CONFIGURE_DEPENDS ${dir}/messages.tsv)
  if(NOT table)
    return()
  endif()
  set(target velmo_${name})
  if(NOT TARGET ${target})
    set(target velmo_${name}_ui)
  endif()
  set_source_files_properties(${dir}/messages.tsv PROPERTIES QT_RESOURCE_ALIAS ${name}.tsv)
  qt_add_resources(${target} velmo_${name}_messages PREFIX /messages BASE ${dir} FILES ${dir}/messages.tsv)
endfunction()

# A target with AUTOMOC compiles a mocs_compilation.cpp even when none of its files needs moc:
# under the sanitizers with the test precompiled header that is 0.7 s of CPU for an empty file,
# 125 s over the test executables, only one of which has a Q_OBJECT. AUTOMOC is turned off for
# the targets of `dir` whose sources name none of moc's macros. A test file that gains a
# Q_OBJECT needs a new configure (a new file brings one itself, the globs being
# CONFIGURE_DEPENDS); until then its link fails on the missing vtable, so it is never missed.
function(velmo_moc_only_where_needed dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(automoc ${target} AUTOMOC)
    if(NOT automoc)
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(needs_moc OFF)
    foreach(source ${sources})
      if(NOT IS_ABSOLUTE ${source})
        set(source ${source_dir}/${source})
      endif()
      if(NOT EXISTS ${source})
        set(needs_moc ON)
        break()
      endif()
      file(STRINGS ${source} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|\\.moc\"|moc_")
      if(hits)
        set(needs_moc ON)
        break()
      endif()
    endforeach()
    if(NOT needs_moc)
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
endfunction()
