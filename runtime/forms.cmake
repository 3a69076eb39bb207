# The forms runtime on Qt Widgets: controls, the window, the boxes and the generator.
target_sources(tester_runtime PRIVATE
    check_box.cpp
    check_box_widget.cpp check_box_widget.h
    command_button.cpp
    control.cpp control.h
    default_random_source.cpp default_random_source.h
    drop_down_list.cpp
    form.cpp form.h
    form_window.cpp form_window.h
    frame.cpp
    frame_widget.cpp frame_widget.h
    hosted_component.cpp
    label.cpp
    line_list_model.cpp line_list_model.h
    line_store.cpp line_store.h
    list_box.cpp
    panel.cpp
    panel_surface.cpp panel_surface.h
    panel_widget.cpp panel_widget.h
    qt_dialogs.cpp qt_dialogs.h
    twips.h
)
