// Option checks and error reports.
#pragma once

bool check_dependencies();
