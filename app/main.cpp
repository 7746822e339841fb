// The program's entry: the command line, the backend, the operations, the run.
int main() { return 0; }
