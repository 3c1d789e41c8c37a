# The headers most files of a target include, parsed once per target instead
# of once per file. Every file still includes what it uses itself, so a build
# with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON compiles the same code.
#
# Only with clang: GCC 12 loses track of which code in a precompiled header
# came from the system's headers, and warns falsely (-Warray-bounds,
# -Wstringop-overflow) wherever a std::string is joined inline, which stops a
# build that treats warnings as errors; GCC's builds rely on unity batches.
#
#   grelt_precompile_headers(TARGET KIND...)
#   KIND: STANDARD, QT, TESTS, QT_TESTS, BENCHMARKS

set(grelt_pch_STANDARD <algorithm> <array> <cstdint> <cstdlib> <filesystem> <functional>
    <map> <memory> <optional> <set> <span> <string> <string_view> <utility> <vector>)
# The Qt classes the windows and their tests use most; each pulls in the core
# of QtCore, QtGui and QtWidgets, which is most of a window file's compile.
set(grelt_pch_QT <QAction> <QApplication> <QColor> <QDialog> <QDir> <QFile> <QFileInfo>
    <QFont> <QHeaderView> <QLabel> <QMenu> <QObject> <QPainter> <QPixmap> <QPushButton>
    <QSettings> <QStatusBar> <QString> <QStringList> <QTimer> <QToolButton> <QVBoxLayout>
    <QWidget>)
set(grelt_pch_TESTS <gtest/gtest.h> <gmock/gmock.h>)
set(grelt_pch_QT_TESTS <QTest>)
set(grelt_pch_BENCHMARKS <benchmark/benchmark.h>)

function(grelt_precompile_headers target)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        return()
    endif()
    # Making the header costs about what compiling one file does: a target of
    # one or two files gains nothing from it, nor one whose files a unity
    # build compiles as one batch.
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    set(least 3)
    get_target_property(unity ${target} UNITY_BUILD)
    if(unity)
        get_target_property(batch ${target} UNITY_BUILD_BATCH_SIZE)
        if(NOT batch)
            return()
        endif()
        math(EXPR least "${batch} + 1")
    endif()
    if(count LESS least)
        return()
    endif()
    set(headers)
    foreach(kind ${ARGN})
        if(NOT DEFINED grelt_pch_${kind})
            message(FATAL_ERROR "grelt_precompile_headers: no kind ${kind}")
        endif()
        list(APPEND headers ${grelt_pch_${kind}})
    endforeach()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
