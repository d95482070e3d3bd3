#include "display_scale.h"
#include "startup.h"

int main(int argc, char *argv[]) {
    // The stored display size is the toolkit's scale factor, which it takes
    // only before the application object exists.
    kog::ApplyDisplaySize(argc, argv);
    kog::TKogApplication app(argc, argv);
    return kog::RunProgram(app);
}
