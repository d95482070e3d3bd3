#include "startup.h"

int main(int argc, char *argv[]) {
    kog::TKogApplication app(argc, argv);
    return kog::RunProgram(app);
}
