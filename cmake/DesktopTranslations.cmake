# The desktop entry and the AppStream metainfo, in every language the game is
# translated into. Their texts are translated with the game's own, in the
# "Desktop" context of translations/pegvault_<language>.ts; at build time
# each .ts gives a gettext catalogue of that context (TsToPo.cmake), and
# gettext's msgfmt writes the translations into the two files.
#
# Include after PEGVAULT_APP_ID, PEGVAULT_DATA_DIR and PEGVAULT_CONFIGURED_DIR
# are set and the metainfo is configured. Sets PEGVAULT_DESKTOP_ENTRY and
# PEGVAULT_METAINFO: the translated files, for installing and testing.

include_guard(GLOBAL)

find_program(PEGVAULT_MSGFMT msgfmt REQUIRED)

file(GLOB pegvault_ts_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/translations/pegvault_*.ts")
set(pegvault_po_dir "${PROJECT_BINARY_DIR}/desktop-po")
set(pegvault_catalogues)
set(pegvault_languages)
foreach(ts IN LISTS pegvault_ts_files)
    get_filename_component(name "${ts}" NAME)
    string(REGEX REPLACE "^pegvault_(.*)\\.ts$" "\\1" language "${name}")
    add_custom_command(OUTPUT "${pegvault_po_dir}/${language}.po"
                       COMMAND "${CMAKE_COMMAND}" -DTS=${ts} -DPO=${pegvault_po_dir}/${language}.po -DCONTEXT=Desktop
                               -P "${CMAKE_CURRENT_LIST_DIR}/TsToPo.cmake"
                       DEPENDS "${ts}" "${CMAKE_CURRENT_LIST_DIR}/TsToPo.cmake"
                       COMMENT "Desktop texts of ${name}"
                       VERBATIM)
    list(APPEND pegvault_catalogues "${pegvault_po_dir}/${language}.po")
    list(APPEND pegvault_languages "${language}")
endforeach()
list(JOIN pegvault_languages "\n" pegvault_linguas)
file(WRITE "${pegvault_po_dir}/LINGUAS.new" "${pegvault_linguas}\n")
file(COPY_FILE "${pegvault_po_dir}/LINGUAS.new" "${pegvault_po_dir}/LINGUAS" ONLY_IF_DIFFERENT)

set(PEGVAULT_DESKTOP_ENTRY "${PEGVAULT_CONFIGURED_DIR}/translated/${PEGVAULT_APP_ID}.desktop")
set(PEGVAULT_METAINFO "${PEGVAULT_CONFIGURED_DIR}/translated/${PEGVAULT_APP_ID}.metainfo.xml")
file(MAKE_DIRECTORY "${PEGVAULT_CONFIGURED_DIR}/translated")
add_custom_command(OUTPUT "${PEGVAULT_DESKTOP_ENTRY}"
                   COMMAND "${PEGVAULT_MSGFMT}" --desktop -d "${pegvault_po_dir}"
                           "--template=${PEGVAULT_DATA_DIR}/${PEGVAULT_APP_ID}.desktop" -o "${PEGVAULT_DESKTOP_ENTRY}"
                   DEPENDS "${PEGVAULT_DATA_DIR}/${PEGVAULT_APP_ID}.desktop" ${pegvault_catalogues}
                           "${pegvault_po_dir}/LINGUAS"
                   COMMENT "Translating the desktop entry"
                   VERBATIM)
add_custom_command(OUTPUT "${PEGVAULT_METAINFO}"
                   COMMAND "${PEGVAULT_MSGFMT}" --xml -d "${pegvault_po_dir}"
                           "--template=${PEGVAULT_CONFIGURED_DIR}/${PEGVAULT_APP_ID}.metainfo.xml"
                           -o "${PEGVAULT_METAINFO}"
                   DEPENDS "${PEGVAULT_CONFIGURED_DIR}/${PEGVAULT_APP_ID}.metainfo.xml" ${pegvault_catalogues}
                           "${pegvault_po_dir}/LINGUAS"
                   COMMENT "Translating the metainfo"
                   VERBATIM)
add_custom_target(pegvault_desktop_files ALL DEPENDS "${PEGVAULT_DESKTOP_ENTRY}" "${PEGVAULT_METAINFO}")
