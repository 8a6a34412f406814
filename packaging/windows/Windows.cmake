# What the portable zip and the installer hold, laid out by `cmake --install` for Windows: the
# program, the Qt and MinGW runtime DLLs beside it, Qt's platform and style plugins in their
# folders, the catalogues of Kobalog and of Qt, iso-codes' country names, the icon, and the
# licences of everything shipped.
set(KOBALOG_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR})
find_package(Qt6 REQUIRED COMPONENTS Widgets Network Concurrent)

install(TARGETS kobalog RUNTIME DESTINATION .)
foreach(module Core Gui Widgets Network Concurrent)
  install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION .)
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)

# The compiler's runtime, from the same MinGW-w64 that built the program.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE KOBALOG_LIBSTDCXX OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_seh-1.dll
                OUTPUT_VARIABLE KOBALOG_LIBGCC OUTPUT_STRIP_TRAILING_WHITESPACE)
find_file(KOBALOG_WINPTHREAD libwinpthread-1.dll PATHS /usr/x86_64-w64-mingw32/lib
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${KOBALOG_LIBSTDCXX} ${KOBALOG_LIBGCC} ${KOBALOG_WINPTHREAD} DESTINATION .)

install(FILES ${KOBALOG_WINDOWS_DIR}/qt.conf ${KOBALOG_WINDOWS_DIR}/kobalog.ico DESTINATION .)
install(FILES ${KOBALOG_QM_FILES} DESTINATION translations)
# Qt's own catalogues of the languages Kobalog speaks, for its dialogs, as Debian has them.
set(KOBALOG_QT_CATALOGUE_DIR /usr/share/qt6/translations CACHE PATH "Qt's own compiled catalogues")
foreach(language ${KOBALOG_LANGUAGES})
  foreach(name qt qtbase)
    if(EXISTS ${KOBALOG_QT_CATALOGUE_DIR}/${name}_${language}.qm)
      install(FILES ${KOBALOG_QT_CATALOGUE_DIR}/${name}_${language}.qm DESTINATION translations)
    endif()
  endforeach()
endforeach()

# The country names in those languages: Debian's iso-codes, which Windows has no copy of.
set(KOBALOG_ISO_CODES_DIR /usr/share CACHE PATH "Where iso-codes keeps its names and catalogues")
install(FILES ${KOBALOG_ISO_CODES_DIR}/iso-codes/json/iso_3166-1.json DESTINATION iso-codes)
foreach(language ${KOBALOG_LANGUAGES})
  install(FILES ${KOBALOG_ISO_CODES_DIR}/locale/${language}/LC_MESSAGES/iso_3166-1.mo
          DESTINATION iso-codes/locale/${language}/LC_MESSAGES)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION licenses RENAME Kobalog.txt)
install(FILES /usr/share/doc/qt6-base-dev/copyright DESTINATION licenses RENAME Qt.txt)
install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION licenses RENAME LGPL-3.txt)
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION licenses RENAME GPL-3.txt)
install(FILES /usr/share/doc/iso-codes/copyright DESTINATION licenses RENAME iso-codes.txt)
install(FILES /usr/share/common-licenses/LGPL-2.1 DESTINATION licenses RENAME LGPL-2.1.txt)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licenses
        RENAME MinGW-w64-GCC-runtime.txt)
install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright DESTINATION licenses
        RENAME MinGW-w64-winpthreads.txt)
