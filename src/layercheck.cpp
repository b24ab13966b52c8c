// The program of the layer checks: it is only linked, never run.
int main() {
    return 0;
}
