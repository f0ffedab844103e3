// bench_noop: a static program that does nothing, the floor of a process's start.
int main() {
  return 0;
}
