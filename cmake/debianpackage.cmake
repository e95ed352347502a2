# The Debian package, built by CPack from what `cmake --install` puts under the prefix.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rating-zul)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Equipe do Rating ZUL")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "novo rating FIDE de um torneio e relógio de xadrez")
# The long description under the summary, in lines of at most 80 columns as Debian's policy asks.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Calcula o novo rating FIDE de um jogador a partir do rating anterior, das
partidas, dos pontos e da média dos adversários de um torneio, ou o rating
inicial de quem ainda não tem um. Aplica também as regras de rating da FIDE
em vigor, partida por partida, e traz um relógio de xadrez digital.
.
Works out a player's new FIDE rating from one tournament, or a first rating,
applies FIDE's current rating rules game by game, and keeps a chess clock.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A tool for players and arbiters, not a game: its program goes to /usr/bin and its manual page
# to section 1, where Debian's policy puts them outside the games section.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Equipe do Rating ZUL <equipe@ratingzul.br>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, so not found by shlibdeps: the clock's alert plays the theme's "dialog-warning"
# through libcanberra, loaded at the first sound, and its PulseAudio back end.
# Nor are Qt's own Portuguese texts (context menus, standard buttons), loaded at start-up.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcanberra0, sound-theme-freedesktop, libcanberra-pulse, qt6-translations-l10n")

# What Debian's policy asks of every package's documentation folder: the copyright and the
# changelog, compressed.
set(zul_changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${zul_changelog}
    COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/debian/changelog > ${zul_changelog}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
    COMMENT "Compressing the Debian changelog"
    VERBATIM)
add_custom_target(zul_changelog ALL DEPENDS ${zul_changelog})
install(FILES ${zul_changelog} ${CMAKE_CURRENT_LIST_DIR}/debian/copyright DESTINATION ${ZUL_DOC_DIR})

include(CPack)
