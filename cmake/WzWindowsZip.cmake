# The Windows build's programs as a zip (target windows-zip): the two programs, the icon and the
# README, in build-windows/wz-date-entry-VERSION-windows-x64.zip. The icon is made from the
# desktop icon and built into wz-date-entry.exe too.
find_program(WZ_CONVERT convert)
find_program(WZ_ZIP zip)
set(icon ${CMAKE_BINARY_DIR}/app/wz-date-entry.ico)
if(WZ_CONVERT)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${WZ_CONVERT} ${PROJECT_SOURCE_DIR}/app/desktop/wz-date-entry.png
            -define icon:auto-resize=48,32,16 ${icon}
    DEPENDS ${PROJECT_SOURCE_DIR}/app/desktop/wz-date-entry.png
    COMMENT "Making the program's icon")
  add_custom_target(wz-date-entry-icon DEPENDS ${icon})
  add_dependencies(wz-date-entry wz-date-entry-icon)
  enable_language(RC)
  target_sources(wz-date-entry PRIVATE ${PROJECT_SOURCE_DIR}/app/windows/wz-date-entry.rc)
  target_include_directories(wz-date-entry PRIVATE ${CMAKE_BINARY_DIR}/app)
else()
  message(STATUS "ImageMagick's convert not found: wz-date-entry.exe has no icon of its own")
endif()

if(NOT WZ_ZIP)
  message(STATUS "zip not found: no windows-zip")
  return()
endif()
set(folder wz-date-entry-${PROJECT_VERSION}-windows-x64)
set(stage ${CMAKE_BINARY_DIR}/zip/${folder})
set(archive ${CMAKE_BINARY_DIR}/${folder}.zip)
set(icon_copy)
if(WZ_CONVERT)
  set(icon_copy COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${stage}/)
endif()
# The programs without their debugging information, which is most of their size.
add_custom_command(OUTPUT ${archive}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage} ${archive}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:wz-date-entry> $<TARGET_FILE:wz-holidays>
          ${PROJECT_SOURCE_DIR}/app/windows/README.txt ${stage}/
  COMMAND ${CMAKE_STRIP} ${stage}/wz-date-entry.exe ${stage}/wz-holidays.exe
  ${icon_copy}
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/zip ${WZ_ZIP} -q -r -X ${archive} ${folder}
  DEPENDS wz-date-entry wz-holidays ${PROJECT_SOURCE_DIR}/app/windows/README.txt
  COMMENT "Making ${folder}.zip")
add_custom_target(windows-zip ALL DEPENDS ${archive})
