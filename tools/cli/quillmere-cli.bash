# bash completion for quillmere-cli: its options, commands and their options.
_quillmere_cli() {
  local cur prev command i
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD-1]}
  command=""
  for ((i = 1; i < COMP_CWORD; i++)); do
    case ${COMP_WORDS[i]} in
      --data) ((i++)) ;;
      -*) ;;
      *) command=${COMP_WORDS[i]}; break ;;
    esac
  done
  case $prev in
    --data) COMPREPLY=($(compgen -d -- "$cur")); return ;;
    --mode) COMPREPLY=($(compgen -W "all any one" -- "$cur")); return ;;
    --first|--subsequent) COMPREPLY=($(compgen -W "full partial none" -- "$cur")); return ;;
  esac
  case $command in
    "") COMPREPLY=($(compgen -W "--data --cp1252 --help --version ref text search strongs topic phrase render refs list xrefs notes" -- "$cur")) ;;
    ref) COMPREPLY=($(compgen -W "--one" -- "$cur")) ;;
    text) COMPREPLY=($(compgen -W "--strongs" -- "$cur")) ;;
    strongs) COMPREPLY=($(compgen -W "--range --marked --renderings --entry" -- "$cur")) ;;
    topic)
      if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--list --verses" -- "$cur"))
      else
        # Topic names, which hold spaces and commas, from the companion itself.
        local IFS=$'\n' data=() name
        for ((i = 1; i < COMP_CWORD; i++)); do
          [ "${COMP_WORDS[i]}" = --data ] && data=(--data "${COMP_WORDS[i + 1]}")
        done
        COMPREPLY=()
        for name in $(quillmere-cli "${data[@]}" topic --list "$cur" 2>/dev/null); do
          COMPREPLY+=("$(printf '%q' "$name")")
        done
      fi
      ;;
    search) COMPREPLY=($(compgen -W "--mode --case --substring --range --marked" -- "$cur")) ;;
    phrase) COMPREPLY=($(compgen -W "--case --substring --range --marked" -- "$cur")) ;;
    render) COMPREPLY=($(compgen -W "--first --subsequent --after --no-line-breaks --no-paragraph-marks --brackets" -- "$cur")) ;;
    list) COMPREPLY=($(compgen -W "--brackets" -- "$cur")) ;;
    xrefs) COMPREPLY=($(compgen -W "--note-verse --at" -- "$cur")) ;;
    notes)
      if [ "$prev" = notes ]; then
        COMPREPLY=($(compgen -W "export import" -- "$cur"))
      else
        COMPREPLY=($(compgen -f -- "$cur"))
      fi
      ;;
  esac
}
complete -F _quillmere_cli quillmere-cli
