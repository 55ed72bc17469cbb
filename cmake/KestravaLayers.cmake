# kestrava_layers(PLAN <file> ROOT <folder>
#                 LAYER <target> [ON <target>...]
#                 LAYER <target> [ON <target>...] ...)
#
# Declares the layers of the targets, from the bottom, and writes what
# scripts/check-layers.sh checks against them into <file> (at generation,
# with each static library's file).
#
# Each LAYER is a target that sits ON the layers named after it, which must
# be declared before it, so the order has no cycle. A layer is above every
# layer it sits on and every layer they are above; two layers neither of
# which is above the other are beside each other. A target may use (link,
# include, call) only the layers below it, never one above it or beside it.
#
# The plan holds, one tab-separated line each:
#   root    <folder>                every source file in it belongs to a layer
#   layer   <target> <file or ->    the static library's file (- for others)
#   below   <target> <target>...    the layers below it
#   link    <target> <target>       a layer it links (LINK_LIBRARIES and
#                                   INTERFACE_LINK_LIBRARIES), as CMake has it
#   source  <target> <path>         a source file of it under ROOT
# The links and sources are read from the targets themselves, so the check
# compares what the targets do with the declared order, not with itself.
function(kestrava_layers)
  set(plan "")
  set(root "")
  set(layers "")
  set(current "")
  set(mode "")
  foreach(arg IN LISTS ARGN)
    if(arg MATCHES "^(PLAN|ROOT|LAYER|ON)$")
      if(arg STREQUAL "ON" AND current STREQUAL "")
        message(FATAL_ERROR "kestrava_layers: ON without a LAYER before it")
      endif()
      set(mode ${arg})
    elseif(mode STREQUAL "PLAN")
      set(plan ${arg})
      set(mode "")
    elseif(mode STREQUAL "ROOT")
      get_filename_component(root "${arg}" ABSOLUTE)
      set(mode "")
    elseif(mode STREQUAL "LAYER")
      if(NOT TARGET ${arg})
        message(FATAL_ERROR "kestrava_layers: layer ${arg} is no target")
      endif()
      if(arg IN_LIST layers)
        message(FATAL_ERROR "kestrava_layers: layer ${arg} is declared twice")
      endif()
      list(APPEND layers ${arg})
      set(current ${arg})
      set(below_${arg} "")
      set(mode "")
    elseif(mode STREQUAL "ON")
      if(NOT arg IN_LIST layers OR arg STREQUAL current)
        message(FATAL_ERROR "kestrava_layers: ${current} sits on ${arg}, which is not declared before it")
      endif()
      list(APPEND below_${current} ${arg} ${below_${arg}})
      list(REMOVE_DUPLICATES below_${current})
    else()
      message(FATAL_ERROR "kestrava_layers: unexpected ${arg}")
    endif()
  endforeach()
  if(plan STREQUAL "" OR root STREQUAL "" OR layers STREQUAL "")
    message(FATAL_ERROR "kestrava_layers: PLAN, ROOT and at least one LAYER are needed")
  endif()

  set(content "root\t${root}\n")
  foreach(layer IN LISTS layers)
    get_target_property(type ${layer} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      string(APPEND content "layer\t${layer}\t$<TARGET_FILE:${layer}>\n")
    else()
      string(APPEND content "layer\t${layer}\t-\n")
    endif()
    string(REPLACE ";" "\t" below "${below_${layer}}")
    string(APPEND content "below\t${layer}\t${below}\n")

    # Every target named in its links, generator expressions taken apart
    # ($<LINK_ONLY:x> of a private link, ::@(...) of a link made elsewhere).
    get_target_property(links ${layer} LINK_LIBRARIES)
    get_target_property(interface ${layer} INTERFACE_LINK_LIBRARIES)
    set(linked "")
    foreach(entry IN LISTS links interface)
      string(REGEX REPLACE "[$<>:,]+" ";" names "${entry}")
      foreach(name IN LISTS names)
        if(TARGET "${name}")
          get_target_property(aliased ${name} ALIASED_TARGET)
          if(aliased)
            set(name ${aliased})
          endif()
          if(name IN_LIST layers AND NOT name IN_LIST linked)
            list(APPEND linked ${name})
            string(APPEND content "link\t${layer}\t${name}\n")
          endif()
        endif()
      endforeach()
    endforeach()

    get_target_property(sources ${layer} SOURCES)
    get_target_property(dir ${layer} SOURCE_DIR)
    foreach(source IN LISTS sources)
      get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${dir}")
      string(FIND "${path}" "${root}/" at)
      if(at EQUAL 0)
        string(APPEND content "source\t${layer}\t${path}\n")
      endif()
    endforeach()
  endforeach()
  file(GENERATE OUTPUT "${plan}" CONTENT "${content}")
endfunction()
