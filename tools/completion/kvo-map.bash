# bash completion for kvo-map: verbs, each verb's options, and file names for the operands.
_kvo_map() {
    local cur prev verb
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    local verbs="check normalize retile lines diff render join split export-tmx export-world import-tmx reach"
    if [[ $COMP_CWORD -eq 1 ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$verbs --help" -- "$cur")
        return
    fi
    verb=${COMP_WORDS[1]}
    case $prev in
        --settings) mapfile -t COMPREPLY < <(compgen -f -- "$cur"); return ;;
        --scale) mapfile -t COMPREPLY < <(compgen -W "1 2 3 4 5 6 7 8" -- "$cur"); return ;;
        --jump-height) mapfile -t COMPREPLY < <(compgen -W "0 1 2 3 4 5 6 7 8 9" -- "$cur"); return ;;
        --player-height) mapfile -t COMPREPLY < <(compgen -W "1 2 3 4 5 6 7 8 9" -- "$cur"); return ;;
        --jump-length | --start) COMPREPLY=(); return ;;
    esac
    local options="--help"
    case $verb in
        check) options+=" --quiet --joined --lenient" ;;
        normalize) options+=" --repair" ;;
        lines | diff) options+=" --joined" ;;
        render) options+=" --joined --settings --no-grid --scale" ;;
        join) options+=" --line-breaks --verbose" ;;
        export-tmx) options+=" --joined --settings" ;;
        export-world) options+=" --settings" ;;
        import-tmx) options+=" --line-breaks" ;;
        reach) options+=" --joined --jump-height --jump-length --player-height --start --json" ;;
    esac
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    else
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
}
complete -o filenames -F _kvo_map kvo-map
