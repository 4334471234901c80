# qmllint over every QML file of the app's module (labels "ui" and "style"): any warning fails.
# Two categories are off, both raised by Qt 6.4's qmllint for code that runs as written:
# - unqualified: 6.4 flags each id of the file used inside a delegate or an inline Component,
#   which the engine resolves; only 6.5's `pragma ComponentBehavior: Bound` lets qmllint see it.
# - deferred-property-id: an id inside a control's contentItem or background builds that part
#   at once instead of on demand; a hint for the controls' own code, and the ids tie a row's
#   parts together.
if(NOT TARGET egd_ui OR NOT TARGET Qt6::qmllint)
  return()
endif()
# Egd.Ui, Egd.Charts and Egd.Math are laid out side by side under build/qml (see their CMake files).
get_target_property(egd_qml_module_dir egd_ui QT_QML_MODULE_OUTPUT_DIRECTORY)
cmake_path(GET egd_qml_module_dir PARENT_PATH egd_qml_import_dir)
cmake_path(GET egd_qml_import_dir PARENT_PATH egd_qml_import_dir)
get_property(EGD_LINTED_QML_FILES GLOBAL PROPERTY EGD_UI_QML_FILES)
add_test(NAME ui_qmllint
  COMMAND $<TARGET_FILE:Qt6::qmllint>
    --unqualified disable --deferred-property-id disable --unused-imports warning
    -I ${egd_qml_import_dir}
    ${EGD_LINTED_QML_FILES})
set_tests_properties(ui_qmllint PROPERTIES LABELS "ui;style")
